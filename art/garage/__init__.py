"""The workshop: its building, what stands in it, and the vehicles that come for repair."""
