#!/usr/bin/python3
"""The shot confirmer's head network in PyTorch's Python front end, for speed comparison.

Trains the same network as the trainer's classifier head (52 features, 32 rectified hidden
units, 2 classes, Adam with step 0.01, weight decay 1e-3 on the weights, shuffled mini-batches
of 256 rows) on random rows and prints pictures per second. Compare with
`bench_classifier --head-speed ROWS PASSES`. Needs Debian's python3-torch, the Python front end
of the same torch version as libtorch-dev.

    /usr/bin/python3 head_reference.py ROWS PASSES [THREADS]
"""
import sys
import time

import torch
import torch.nn.functional as F

FEATURES = 52
HIDDEN = 32
BATCH = 256


def main() -> int:
    rows, passes = int(sys.argv[1]), int(sys.argv[2])
    threads = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    torch.set_num_threads(threads)
    generator = torch.Generator().manual_seed(1)
    x = torch.randn(rows, FEATURES, dtype=torch.double, generator=generator)
    y = torch.arange(rows) % 2
    hidden_weights = (torch.randn(HIDDEN, FEATURES, dtype=torch.double, generator=generator)
                      / FEATURES ** 0.5).requires_grad_()
    hidden_bias = torch.zeros(HIDDEN, dtype=torch.double, requires_grad=True)
    weights = torch.zeros(2, HIDDEN, dtype=torch.double, requires_grad=True)
    bias = torch.zeros(2, dtype=torch.double, requires_grad=True)
    optimizer = torch.optim.Adam([hidden_weights, hidden_bias, weights, bias], lr=0.01)
    start = time.perf_counter()
    for _ in range(passes):
        order = torch.randperm(rows, generator=generator)
        for first in range(0, rows, BATCH):
            picked = order[first:first + BATCH]
            optimizer.zero_grad()
            scores = F.relu(x[picked] @ hidden_weights.t() + hidden_bias) @ weights.t() + bias
            loss = F.cross_entropy(scores, y[picked]) + 0.5e-3 * (
                (hidden_weights ** 2).sum() + (weights ** 2).sum())
            loss.backward()
            optimizer.step()
    seconds = time.perf_counter() - start
    print(f"head (PyTorch {torch.__version__}, {threads} thread(s)): {rows} rows x {passes} passes "
          f"in {seconds:.3f} s = {rows * passes / seconds:.0f} pictures/s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
