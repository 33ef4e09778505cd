"""Tests of the weight conversion in tools/pretrained/make_backbone.py: the written backbone must
compute, from the trainer's input and normalisation constant, what the published one computes
from its own."""
import os
import pathlib
import sys
import unittest

import torch
import torch.nn.functional as F

SCRIPT_FOLDER = pathlib.Path(os.environ.get("BACKBONE_SCRIPT_FOLDER",
                                            pathlib.Path(__file__).resolve().parents[2] / "tools" / "pretrained"))
sys.path.insert(0, str(SCRIPT_FOLDER))
import make_backbone as mb  # noqa: E402


def random_state(generator):
    """A published state dict with random values, every unit 3 channels wide (the stem reads 3)."""
    state = {}
    for conv, norm, _, _ in mb.unit_names():
        state[conv + ".weight"] = torch.randn(3, 3, 3, 3, generator=generator)
        state[norm + ".weight"] = torch.rand(3, generator=generator) + 0.5
        state[norm + ".bias"] = torch.randn(3, generator=generator)
        state[norm + ".running_mean"] = torch.randn(3, generator=generator)
        # small variances, where the two normalisation constants differ most
        state[norm + ".running_var"] = torch.rand(3, generator=generator) * 0.01
    return state


def conv_norm(x, state, conv, norm, epsilon):
    y = F.conv2d(x, state[conv + ".weight"])
    return F.batch_norm(y, state[norm + ".running_mean"], state[norm + ".running_var"], state[norm + ".weight"],
                        state[norm + ".bias"], training=False, eps=epsilon)


class ConversionTest(unittest.TestCase):
    def test_every_unit_computes_what_the_published_one_does(self):
        generator = torch.Generator().manual_seed(3)
        published = random_state(generator)
        written = mb.converted(published)
        pixels = torch.rand(1, 3, 9, 9, generator=generator) * 255
        mean = torch.tensor(mb.IMAGENET_MEAN).view(1, 3, 1, 1)
        std = torch.tensor(mb.IMAGENET_STD).view(1, 3, 1, 1)
        features = torch.randn(1, 3, 9, 9, generator=generator)
        for conv, norm, conv_out, norm_out in mb.unit_names():
            with self.subTest(unit=conv_out):
                stem = conv == "conv_stem"
                ours = conv_norm(2 * pixels / 255 - 1 if stem else features, written, conv_out, norm_out,
                                 mb.TRAINER_EPSILON)
                theirs = conv_norm((pixels / 255 - mean) / std if stem else features, published, conv, norm,
                                   mb.PUBLISHED_EPSILON)
                torch.testing.assert_close(ours, theirs, rtol=1e-4, atol=1e-4)

    def test_blocks_are_numbered_as_the_trainer_numbers_them(self):
        names = [unit[2] for unit in mb.unit_names()]
        self.assertEqual(names[:3], ["_conv_stem", "_blocks.0._depthwise_conv", "_blocks.0._project_conv"])
        self.assertEqual(names[-3:], ["_blocks.7._expand_conv", "_blocks.7._depthwise_conv", "_blocks.7._project_conv"])
        self.assertEqual(len(names), 1 + 2 + 7 * 3)


if __name__ == "__main__":
    unittest.main()
