"""The store's fittings. A piece of furniture is a module with a `build(space)`, named as its model."""
