"""The pieces of the one level, in world coordinates. models/lot.py and models/store.py join them.

`layout` says where everything is; `site` collects what the other modules build.
"""
