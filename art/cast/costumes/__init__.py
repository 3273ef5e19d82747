"""Every costume, as a function that yields its parts."""

from ..wardrobe import COSTUMES
from . import tibbas
