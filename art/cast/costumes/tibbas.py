"""Tibba herself, and Tibba dressed up."""

from kit import shade
from kit.shapes import slab

from .. import body, head
from ..forms import block, rod
from ..markings import bolt, dot, line, printed, star
from ..palette import CREAM, GOLD, LEATHER, NAVY, ORANGE, RED, STEEL, TAN, TEAL
from ..wardrobe import costume


def _spanner():
    jaws = [(-1.8, 0), (1.8, 0), (5.6, 3), (6.2, 7.5), (3.4, 12), (2.4, 11.6), (2.4, 6), (0, 4.6), (-2.4, 6),
            (-2.4, 11.6), (-3.4, 12), (-6.2, 7.5), (-5.6, 3)]
    tool = slab(jaws, 3, STEEL).move(z=12) + block((0, 0, 3), (3.8, 2.6, 21), STEEL, 0.8)
    return (tool + rod((0, 0, -8), (0, 0, 6), 2.5, RED)).rotate(z=60)


@costume(1900, "dash")
def tibba():
    yield head.tibba_face() + head.hair(TEAL) + head.fringe(TEAL) + head.side_locks(TEAL)
    yield head.topknot() + head.goggles()
    pockets = line([(4.5, 41), (9, 42.5)], 1.3, shade(ORANGE, 0.7)).mirror()
    yield printed(body.torso(ORANGE, NAVY, belt=LEATHER, girth=1.06),
                  front=[line([(0, 36.5), (0, 45), (0, 53)], 1.6, CREAM, 2) + pockets, dot(0, 34.8, 2.4, GOLD)],
                  back=[star(0, 44.3, 7.4, CREAM, 10, 0.8), dot(0, 44.3, 4.9, NAVY), bolt(0, 44.3, 4.6, GOLD)])
    yield body.collar(CREAM, 3.2, 9.4) + body.arms(ORANGE, LEATHER, cuff=CREAM, hand_size=1.08) + body.held(_spanner())
    yield body.legs(NAVY) + body.boots(LEATHER, CREAM, sole=GOLD, toe=TAN, size=1.16)
