#!/usr/bin/env python3
"""Writes the card and map pictures of stage 5 as a drawing of their own.

Each picture is composed of the stage's own drawings (the shop, the two cats
and the protagonist): every piece is copied into the picture's file on its
own, without the pieces nested in it and with its id prefixed, so that a
picture can put a cat together in any of its poses. Framed for its card:
400 x 280 units for the clear, after and result cards, 104 x 104 for the node
of the stage map. Run it again after an edit of those drawings:

    python3 assets/stages/05-cats/pictures.py
"""

import copy
import os
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
SVG = '{http://www.w3.org/2000/svg}'
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
ET.register_namespace('', 'http://www.w3.org/2000/svg')


def borrow(path, prefix):
    """The defs and the pieces of an SVG file as <defs> content: each piece a
    group of its own, its nested pieces taken out, shown, ids prefixed."""
    root = ET.parse(os.path.join(ASSETS, path)).getroot()
    out = []
    for d in root.iter(SVG + 'defs'):
        for child in d:
            c = copy.deepcopy(child)
            c.set('id', prefix + c.get('id'))
            out.append(c)
    for g in root.iter(SVG + 'g'):
        if g.get('class') != 'piece':
            continue
        c = copy.deepcopy(g)
        for parent in c.iter():
            for sub in list(parent):
                if sub.tag == SVG + 'g' and sub.get('class') == 'piece':
                    parent.remove(sub)
        c.attrib.pop('class', None)
        c.attrib.pop('display', None)
        for k in [k for k in c.attrib if k.startswith('data-')]:
            c.attrib.pop(k)
        c.set('id', prefix + c.get('id'))
        out.append(c)
    text = ''.join(ET.tostring(e, encoding='unicode') for e in out)
    text = text.replace(' xmlns="http://www.w3.org/2000/svg"', '')
    for ref in ['hand', 'patch', 'dusk', 'canal', 'plaster', 'boards', 'lamp', 'glass']:
        text = text.replace('url(#%s)' % ref, 'url(#%s%s)' % (prefix, ref))
        text = text.replace('href="#%s"' % ref, 'href="#%s%s"' % (prefix, ref))
    return text


def use(name, transform=''):
    t = ' transform="%s"' % transform if transform else ''
    return '<use href="#%s"%s/>' % (name, t)


def ink(*parts, transform=''):
    t = ' transform="%s"' % transform if transform else ''
    return '<g %s%s>%s</g>' % (INK, t, ''.join(parts))


S = 'ps_'  # shop.svg
C = 'pc_'  # cats.svg
R = 'pr_'  # the protagonist


def shop(*names):
    return ink(*(use(S + n) for n in names))


BACK = ['cats_street', 'cats_wall', 'cats_floor', 'cats_door', 'cats_notice', 'cats_shelves', 'cats_window',
        'cats_calendar', 'cats_backdoor', 'cats_crate', 'cats_lamp']
PAST = ['cats_street_whale'] + BACK[1:5] + ['cats_shelves_full'] + BACK[6:]
COUNTER = ['cats_counter', 'cats_till']


def lucky(pose='rest'):
    c = lambda n, t='': use(C + n, t)
    if pose == 'coin':
        parts = [c('cats_lucky_tail'), c('cats_lucky_body'), c('cats_lucky_arm'), c('cats_lucky_head'),
                 c('cats_lucky_eyes_wide'), c('cats_lucky_mouth_open'), c('cats_lucky_coin_arm')]
    elif pose == 'pour':
        parts = [c('cats_lucky_tail'), c('cats_lucky_body'), c('cats_lucky_arm', 'rotate(10 358 508)'),
                 c('cats_lucky_pot_arm'), c('cats_lucky_head'), c('cats_lucky_eyes'), c('cats_lucky_mouth')]
    else:
        parts = [c('cats_lucky_tail'), c('cats_lucky_body'), c('cats_lucky_arm'), c('cats_lucky_head'),
                 c('cats_lucky_eyes'), c('cats_lucky_mouth')]
    return ink(*parts)


def shady(eyes='cats_shady_eyes', transform=''):
    c = lambda n: use(C + n)
    return ink(c('cats_shady_tail'), c('cats_shady_legs'), c('cats_shady_coat'), c('cats_shady_head'), c(eyes),
               c('cats_shady_collar'), c('cats_shady_arm'), transform=transform)


def robo(x, y):
    r = lambda n: use(R + n)
    return ink(r('robo_1_shadow'), r('robo_1_legs'), r('robo_1_body'), r('robo_1_arm'), r('robo_1_scarf'),
               r('robo_1_head'), r('robo_1_eyes'), transform='translate(%g %g)' % (x, y))


def picture(name, width, height, cx, cy, scale, content, over=''):
    """A piece `name` of width x height units about its own centre, showing
    the shop around (cx, cy) at `scale`; `over` is drawn in picture units."""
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


def card(name, cx, cy, scale, content, strength=0.45):
    return picture(name, 400, 280, cx, cy, scale, content, vignette(400, 280, strength))


def vignette(width, height, strength=0.45):
    return ('<rect x="%g" y="%g" width="%g" height="%g" fill="url(#pic_vignette)" opacity="%g"/>' %
            (-width / 2, -height / 2, width, height, strength))


DEFS_COMMON = (
    '<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n')


def coin(x, y, scale=1.0, turn=0):
    return ink(use(C + 'cats_coin', 'translate(%g %g) rotate(%g) scale(%g)' % (x, y, turn, scale)))


def tin(x, y, scale=1.0):
    return ink(use(C + 'cats_tin', 'translate(%g %g) scale(%g)' % (x, y, scale)))


def pictures():
    defs = DEFS_COMMON + borrow('stages/05-cats/shop.svg', S) + borrow('stages/05-cats/cats.svg', C) + \
        borrow('cast/robo_1.svg', R)
    now = shop(*BACK) + shady() + lucky() + shop(*COUNTER) + shop('cats_glow')
    out = []
    # The notice beside the doorway, the shady cat's eyes on it.
    out.append(card('STAGE_CATS_1', 186, 446, 1.55, now))
    # The stock crate at the back door: the day's coin going in, the
    # morning's tin waiting beside it.
    crate = shop(*BACK) + shop(*COUNTER) + coin(584, 606, 1.6) + \
        ink('<path d="M570 574v-18M584 568v-24M598 574v-18" stroke="#f3e9d2" stroke-width="2.5" opacity=".8"/>') + \
        tin(512, 706, 1.1) + shop('cats_glow')
    out.append(card('STAGE_CATS_2', 566, 640, 1.8, crate))
    # The beckoning cat holding the chipped coin up to its eye.
    held = shop(*BACK) + shady() + lucky('coin') + shop(*COUNTER) + shop('cats_glow')
    out.append(card('STAGE_CATS_3', 290, 462, 2.1, held))
    # The closing tableau: tea at the counter for the one customer.
    tea = shop(*BACK) + lucky('pour') + shop(*COUNTER) + ink(use(C + 'cats_hat_on_counter'), use(C + 'cats_shady_sit'),
                                                           use(C + 'cats_shady_sit_eyes_closed')) + \
        coin(300, 542, 0.8) + shop('cats_glow')
    out.append(card('RESULT_CATS', 300, 560, 0.8, tea, 0.35))
    # The evening the whale left: the shelves full, the whale beyond the
    # doorway, the shady cat with its one coin.
    past = shop(*PAST) + shady(transform='translate(84 0)') + lucky() + shop(*COUNTER) + coin(244, 598, 0.9) + \
        shop('cats_glow')
    out.append(card('AFTER_CATS', 250, 520, 0.8, past, 0.3))
    # The map's emblem: the beckoning cat and the coin.
    out.append(picture('SELECT_BMP_5', 104, 104, 330, 470, 0.62, held, vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the notice, the crate and the
coin, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    defs, pieces = pictures()
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % (defs, pieces))
