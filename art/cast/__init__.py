"""The hero's skeleton, clips and costumes. See README.md."""
