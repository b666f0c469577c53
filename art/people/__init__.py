"""What all townsfolk share: one skeleton, a body dressed by a `Look`, and the clips."""
