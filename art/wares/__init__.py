"""The products that the store sells: their shapes, and the print on them."""
