"""The register of costumes."""

from collections import namedtuple

from kit import join

Costume = namedtuple("Costume", "name parts scale pose all_head")
COSTUMES = {}

_HERO_MENU_SCALE = 1900
_MENU_SCALE_UNDONE = 0.4


def costume(menu_scale, pose, all_head=False):
    """Registers a function that yields a costume's parts, under its name in CamelCase.

    `menu_scale` is the catalogue's scale for it in menus. The model undoes part of that, so that all costumes are of a
    similar size both there and on the street. `pose` is one of `portraits.POSES`. `all_head` is for those whose head
    and trunk are one.
    """
    def register(describe):
        name = describe.__name__.title().replace("_", "")
        scale = (_HERO_MENU_SCALE / menu_scale) ** _MENU_SCALE_UNDONE
        COSTUMES[name] = Costume(name, lambda: join(describe()), scale, pose, all_head)
        return describe
    return register
