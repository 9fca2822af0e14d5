// A file in a folder that has no arrows.
