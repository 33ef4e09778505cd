#!/usr/bin/env python3
"""Writes the hole detector's ImageNet backbone: the first stages of EfficientNet-Lite0 with their
ImageNet weights, in the trainer's own weight file format.

    tools/pretrained/make-backbone OUTPUT          (makes the virtual environment, then runs this)
    tools/pretrained/make_backbone.py OUTPUT [--weights FILE]

Without --weights it downloads timm's efficientnet_lite0.ra_in1k from the Hugging Face hub with
huggingface_hub and checks the weights' SHA-256. Needs PyTorch's Python front end (Debian:
python3-torch) and the packages in requirements.txt.

The published network reads pictures normalised with ImageNet's channel means and deviations and
uses a batch normalisation constant of 1e-5; the trainer feeds 2 x / 255 - 1 and uses 1e-3. Both
differences are folded into the written values, so the backbone computes what the published one
does away from the picture's border.

File format (little-endian): the 8 bytes "SCVWGT1\\n", a uint32 header length, a UTF-8 JSON
header {"source": ..., "tensors": [{"name", "shape", "offset"}]} and then float32 values; offsets
count floats from the end of the header.
"""
import argparse
import hashlib
import json
import pathlib
import struct

import torch

REPOSITORY = "timm/efficientnet_lite0.ra_in1k"
FILENAME = "model.safetensors"
SHA256 = "96c33bc4ce15e6f834b0f7da41d4bae33547fff1e88e0ba1e812a148693d5dd4"
PUBLISHED_EPSILON = 1e-5
TRAINER_EPSILON = 1e-3
IMAGENET_MEAN = (0.485, 0.456, 0.406)
IMAGENET_STD = (0.229, 0.224, 0.225)
# Stages 0 to 3 (the trainer's blocks 0 to 7) reach a stride of 16 (80 channels): enough context
# for holes up to about 60 pixels, and small enough to train on a CPU.
STAGE_BLOCKS = (1, 2, 2, 3)


def download():
    from huggingface_hub import hf_hub_download
    return pathlib.Path(hf_hub_download(REPOSITORY, FILENAME))


def unit_names():
    """(published convolution, published norm, trainer convolution, trainer norm) per unit."""
    units = [("conv_stem", "bn1", "_conv_stem", "_bn0")]
    index = 0
    for stage, count in enumerate(STAGE_BLOCKS):
        for block in range(count):
            src, dst = f"blocks.{stage}.{block}.", f"_blocks.{index}."
            if stage == 0:  # depthwise-separable: no expansion
                units += [(src + "conv_dw", src + "bn1", dst + "_depthwise_conv", dst + "_bn1"),
                          (src + "conv_pw", src + "bn2", dst + "_project_conv", dst + "_bn2")]
            else:
                units += [(src + "conv_pw", src + "bn1", dst + "_expand_conv", dst + "_bn0"),
                          (src + "conv_dw", src + "bn2", dst + "_depthwise_conv", dst + "_bn1"),
                          (src + "conv_pwl", src + "bn3", dst + "_project_conv", dst + "_bn2")]
            index += 1
    return units


def converted(state):
    out = {}
    for conv, norm, conv_out, norm_out in unit_names():
        weight = state[conv + ".weight"].clone()
        gamma, beta = state[norm + ".weight"].clone(), state[norm + ".bias"].clone()
        mean, var = state[norm + ".running_mean"].clone(), state[norm + ".running_var"].clone()
        if conv == "conv_stem":
            # published input = (u + 1) / (2 std) - mean / std for the trainer's input u
            std = torch.tensor(IMAGENET_STD).view(1, 3, 1, 1)
            offset = ((0.5 - torch.tensor(IMAGENET_MEAN)) / torch.tensor(IMAGENET_STD)).view(1, 3, 1, 1)
            mean = mean - (weight * offset).sum(dim=(1, 2, 3))
            weight = weight / (2 * std)
        # gamma / sqrt(var + 1e-3) must equal the published gamma / sqrt(var + 1e-5)
        gamma = gamma * torch.sqrt((var + TRAINER_EPSILON) / (var + PUBLISHED_EPSILON))
        out[conv_out + ".weight"] = weight
        out[norm_out + ".weight"], out[norm_out + ".bias"] = gamma, beta
        out[norm_out + ".running_mean"], out[norm_out + ".running_var"] = mean, var
    return out


def main():
    from safetensors.torch import load_file
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output")
    parser.add_argument("--weights", help=f"a downloaded {FILENAME} of {REPOSITORY}")
    args = parser.parse_args()
    path = pathlib.Path(args.weights) if args.weights else download()
    digest = hashlib.sha256(path.read_bytes()).hexdigest()
    if digest != SHA256:
        raise SystemExit(f"{path} has SHA-256 {digest}, not the expected {SHA256}")
    tensors, values, offset = [], [], 0
    for name, tensor in converted(load_file(str(path))).items():
        data = tensor.detach().to(torch.float32).contiguous().view(-1).tolist()
        tensors.append({"name": name, "shape": list(tensor.shape), "offset": offset})
        values.extend(data)
        offset += len(data)
    header = json.dumps({
        "source": f"{REPOSITORY} ({FILENAME}, sha256 {digest}); EfficientNet-Lite0 ImageNet weights by the "
                  "timm authors, Apache-2.0",
        "tensors": tensors,
    }, separators=(",", ":")).encode()
    with open(args.output, "wb") as out:
        out.write(b"SCVWGT1\n")
        out.write(struct.pack("<I", len(header)))
        out.write(header)
        out.write(struct.pack(f"<{len(values)}f", *values))
    print(f"wrote {args.output}: {len(tensors)} tensors, {len(values)} values, weights sha256 {digest}")


if __name__ == "__main__":
    main()
