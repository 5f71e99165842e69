#!/usr/bin/env python3
"""Writes the card and map pictures of stages 1 and 2 as drawings of their own.

Each picture is composed of the stages' own drawings (the greenhouse, the
flower, the post room and the protagonist), copied into the picture's file
with their ids renamed so that nothing clashes with the pieces they come
from, and framed for its card: 400 x 280 units for the clear, after and
result cards, 104 x 104 for a node of the stage map. Run it again after an
edit of those drawings:

    python3 assets/stages/02-mother/pictures.py

It writes assets/stages/02-mother/pictures.svg and
assets/stages/01-opening/map_node.svg.
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def borrow(path, prefix, keep_hidden=()):
    """The defs and drawing of an SVG file, ready to sit inside another
    file's <defs>: every id is prefixed, pieces are plain groups, and hidden
    second poses are shown (a picture uses them one at a time)."""
    text = open(os.path.join(ASSETS, path), encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    ids = set(re.findall(r'\bid="([^"]+)"', inner))
    for name in sorted(ids, key=len, reverse=True):
        new = prefix + name
        inner = inner.replace('id="%s"' % name, 'id="%s"' % new)
        inner = inner.replace('url(#%s)' % name, 'url(#%s)' % new)
        inner = inner.replace('href="#%s"' % name, 'href="#%s"' % new)

    def piece(m):
        tag = m.group(0)
        name = re.search(r'id="([^"]+)"', tag).group(1)[len(prefix):]
        tag = tag.replace(' class="piece"', '')
        tag = re.sub(r' data-[a-z-]+="[^"]*"', '', tag)
        if name not in keep_hidden:
            tag = tag.replace(' display="none"', '')
        return tag

    inner = re.sub(r'<g id="[^"]+" class="piece"[^>]*>', piece, inner)
    inner = inner.replace('<defs>', '').replace('</defs>', '')
    return inner


def use(name, transform=''):
    t = ' transform="%s"' % transform if transform else ''
    return '<use href="#%s"%s/>' % (name, t)


def ink(*parts, transform=''):
    t = ' transform="%s"' % transform if transform else ''
    return '<g %s%s>%s</g>' % (INK, t, ''.join(parts))


# --- the greenhouse and the flower (room units) ---------------------------

G = 'pg_'  # greenhouse.svg
M = 'pm_'  # mother.svg
R = 'pr_'  # the protagonist
O = 'po_'  # the post room


def room(*names, dy=None):
    dy = dy or {}
    return ''.join(use(G + n, 'translate(0 %g)' % dy[n] if n in dy else '') for n in names)


BACK = ['mother_sky', 'mother_town', 'mother_water', 'mother_glass', 'mother_frame', 'mother_window',
        'mother_floor', 'mother_roots', 'mother_streaks', 'mother_shelf', 'mother_barrel', 'mother_child_3',
        'mother_saucer', 'mother_pot']
FRONT = ['mother_child_1', 'mother_child_4', 'mother_can', 'mother_child_2', 'mother_glow']
PAST = ['mother_sky', 'mother_town_lit', 'mother_water', 'mother_glass', 'mother_frame', 'mother_window',
        'mother_floor_straight', 'mother_shelf', 'mother_barrel', 'mother_saucer_dry', 'mother_pot',
        'mother_can', 'mother_glow']


def flower(pose='rest', transform=''):
    """The flower as her clips pose her, in her pot's place."""
    m = lambda n, t='': use(M + n, t)
    if pose == 'lean':
        head = m('mother_head') + m('mother_eyes') + m('mother_mouth')
        parts = [m('mother_stem_lean'), m('mother_leaf_l', 'rotate(-30 326 452)'),
                 m('mother_leaf_r', 'translate(-34 -42) rotate(30 334 392)'),
                 '<g transform="translate(-75 27) rotate(-25 331 268)">%s</g>' % head]
    elif pose == 'relief':
        parts = [m('mother_stem'), m('mother_leaf_l', 'rotate(-10 326 452)'),
                 m('mother_leaf_r', 'rotate(12 334 392)'), m('mother_head'), m('mother_eyes_relief'),
                 m('mother_mouth')]
    else:
        parts = [m('mother_stem'), m('mother_leaf_l'), m('mother_leaf_r'), m('mother_head'), m('mother_eyes'),
                 m('mother_mouth')]
    return ink(*parts, transform=transform)


def robo(x, y, arm='robo_1_arm', arm_transform=''):
    """The protagonist standing with its feet at (x, y)."""
    r = lambda n, t='': use(R + n, t)
    arm_use = use(M + arm, arm_transform) if arm.startswith('mother_') else r(arm)
    return ink(r('robo_1_shadow'), r('robo_1_legs'), r('robo_1_body'), arm_use, r('robo_1_scarf'),
               r('robo_1_head'), transform='translate(%g %g)' % (x, y))


# --- framing ---------------------------------------------------------------


def picture(name, width, height, cx, cy, scale, content, over=''):
    """A piece `name` of width x height units about its own centre, showing
    the room around (cx, cy) at `scale`; `over` is drawn in picture units."""
    clip = 'clip_' + name
    return (
        '<clipPath id="{clip}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>\n'
        '<g id="{name}" class="piece">\n'
        '  <g clip-path="url(#{clip})">\n'
        '    <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#211d33"/>\n'
        '    <g transform="scale({s}) translate({tx} {ty})">{content}</g>\n'
        '    {over}\n'
        '  </g>\n'
        '</g>\n').format(clip=clip, name=name, x=-width / 2, y=-height / 2, w=width, h=height, s=scale,
                         tx=-cx, ty=-cy, content=content, over=over)


def card(name, cx, cy, scale, content, over=''):
    return picture(name, 400, 280, cx, cy, scale, content, over)


def vignette(width, height, strength=0.45):
    return ('<rect x="%g" y="%g" width="%g" height="%g" fill="url(#pic_vignette)" opacity="%g"/>' %
            (-width / 2, -height / 2, width, height, strength))


DEFS_COMMON = (
    '<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n'
    '<radialGradient id="pic_lamp"><stop stop-color="#ffd98a" stop-opacity=".55"/>'
    '<stop offset="1" stop-color="#ffc66b" stop-opacity="0"/></radialGradient>\n')

# Under the floor, for the third answer: the boards cut away in front of the
# pot, the beam that holds her, and four pale roots twined round it.
UNDERFLOOR = '''
<g %s>
  <path d="M120 702 L540 706 L540 860 L120 860 Z" fill="#1d1826" stroke="none"/>
  <path d="M120 700 l24 3 4 8 26 -4 6 7 30 -3 5 8 28 -5 7 7 32 -3 4 8 30 -4 6 7 28 -3 5 8 32 -5 5 7 30 -3 6 8 26 -4 5 7 30 -2" fill="#3b2c2a" stroke-width="3"/>
  <path d="M140 770 h380 v36 h-380 z" fill="#6b4a36"/>
  <path d="M140 770 h380 v8 h-380 z" fill="#8a6246" stroke="none"/>
  <path d="M300 806 h60 v54 h-60 z" fill="#5a4034"/>
  <g fill="none">
    %s
  </g>
</g>''' % (INK, ''.join(
    '<path d="%s" stroke="#211d33" stroke-width="9"/><path d="%s" stroke="#efe3c6" stroke-width="4.5"/>' % (d, d)
    for d in ['M232 710 C230 736 214 748 206 772', 'M292 710 C296 736 276 750 268 772',
              'M426 712 C430 736 444 750 440 772', 'M500 714 C500 740 486 754 480 772',
              'M304 772 C300 748 316 730 312 712', 'M356 772 C362 748 344 730 350 712',
              'M196 806 q-8 14 0 30', 'M300 806 q-10 20 4 40', 'M452 806 q10 16 2 34'] +
    ['M%d 764 q26 8 20 24 q-6 16 -30 22' % x for x in range(200, 470, 40)] +
    ['M%d 770 q-14 10 -8 22 q8 10 26 14' % x for x in range(232, 470, 56)]))


def stage2():
    defs = DEFS_COMMON + borrow('stages/02-mother/greenhouse.svg', G) + \
        borrow('stages/02-mother/mother.svg', M) + \
        borrow('cast/robo_1.svg', R, keep_hidden=('robo_1_arm_up', 'robo_1_eyes_closed'))
    now = ink(room(*BACK)) + flower() + ink(room(*FRONT))
    out = []
    # The four children, each close up in its own gap.
    out.append(card('STAGE_MOTHER_1', 236, 606, 2.2, now, vignette(400, 280)))
    out.append(card('STAGE_MOTHER_1_2', 526, 704, 2.2, now, vignette(400, 280)))
    out.append(card('STAGE_MOTHER_1_3', 436, 598, 2.2, now, vignette(400, 280)))
    out.append(card('STAGE_MOTHER_1_4', 292, 690, 2.4, now, vignette(400, 280)))
    # The saucer brimming under the pot, the wet streaks leading to it.
    out.append(card('STAGE_MOTHER_2', 330, 646, 1.45, now, vignette(400, 280)))
    # The roots under the floor, holding the pot up.
    under = ink(room(*BACK[:-2])) + UNDERFLOOR + ink(room('mother_saucer', 'mother_pot')) + \
        flower() + ink(room('mother_child_1', 'mother_child_4'))
    out.append(card('STAGE_MOTHER_3', 334, 708, 1.0, under, vignette(400, 280, 0.35)))
    # The closing tableau: the protagonist waters her from above.
    pour = ink(room(*BACK)) + ink(use(M + 'mother_soil_wet')) + flower('relief') + \
        ink(room('mother_child_1', 'mother_child_4', 'mother_child_2', 'mother_glow')) + \
        robo(215, 708, 'mother_can_arm', 'translate(-215 -708)') + ink(use(M + 'mother_stream'))
    out.append(card('RESULT_MOTHER', 340, 446, 0.5, pour, vignette(400, 280, 0.35)))
    # Long ago: she leans to sow, the seeds slipping from her leaf.
    seeds = ''.join(use(M + 'mother_seed', 'translate(%g %g) translate(330 420) scale(2.4) translate(-330 -420)' % p)
                    for p in [(-134, -6), (-120, 56), (146, -86), (150, 4)])
    past = ink(room(*PAST, dy={'mother_pot': -34})) + flower('rest', 'translate(0 -34)') + ink(seeds)
    out.append(card('AFTER_MOTHER', 330, 430, 0.5, past, vignette(400, 280, 0.3)))
    # The map's emblem: the flower in her pot, her children round her.
    out.append(picture('SELECT_BMP_2', 104, 104, 330, 440, 0.18, now, vignette(104, 104, 0.3)))
    return defs, ''.join(out)


def stage1():
    defs = DEFS_COMMON + borrow('stages/01-opening/room.svg', O) + \
        borrow('cast/robo_1.svg', R, keep_hidden=('robo_1_arm_up', 'robo_1_eyes_closed'))
    scene = ink(*(use(O + n) for n in ['opening_far', 'opening_shelf', 'opening_charger', 'opening_bucket',
                                        'opening_glow', 'opening_rug'])) + robo(322, 764)
    return defs, picture('SELECT_BMP_1', 104, 104, 420, 600, 0.23, scene, vignette(104, 104, 0.3))


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: %s -->
<defs>
%s
</defs>
%s</svg>
'''


def write(path, what, defs, pieces):
    with open(os.path.join(ASSETS, path), 'w', encoding='utf-8') as f:
        f.write(HEADER % (what, defs, pieces))


if __name__ == '__main__':
    write('stages/02-mother/pictures.svg',
          'the clear cards of the four children, the saucer and the roots, the result card, the after card and '
          'the node of the stage map.', *stage2())
    write('stages/01-opening/map_node.svg', 'the node of the stage map.', *stage1())
