"""Every costume, as a function that yields its parts."""

from ..wardrobe import COSTUMES
from . import animals, athletes, legends, tibbas, travellers, treats
