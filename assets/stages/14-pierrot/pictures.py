#!/usr/bin/env python3
"""Writes the card and map pictures of stage 14 as a drawing of its own.

Each picture is composed of the stage's own drawings (the tent, the clown and
its poses, and the protagonist), copied in with their ids renamed so
that nothing clashes with the pieces they come from, and framed for its
card: 400 x 280 units for the clear, after and result cards, 104 x 104 for
the map's node. Run it again after an edit of those drawings:

    python3 assets/stages/14-pierrot/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" fill="none"'


def borrow(path, prefix):
    """The defs and pieces of an SVG file as plain groups with prefixed ids,
    hidden poses shown (a picture uses them one at a time)."""
    text = open(os.path.join(ASSETS, path), encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    for name in sorted(set(re.findall(r'\bid="([^"]+)"', inner)), key=len, reverse=True):
        inner = inner.replace('id="%s"' % name, 'id="%s%s"' % (prefix, name))
        inner = inner.replace('url(#%s)' % name, 'url(#%s%s)' % (prefix, name))
        inner = inner.replace('href="#%s"' % name, 'href="#%s%s"' % (prefix, name))
    inner = re.sub(r'<g id="([^"]+)" class="piece"([^>]*)>',
                   lambda m: '<g id="%s"%s>' % (m.group(1), m.group(2).replace(' display="none"', '')
                                                  .replace(' data-density="1"', '')), inner)
    inner = re.sub(r'<g stroke="#211d33"[^>]*>', '<g>', inner, count=1)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


def ink(*parts, transform=''):
    return '<g %s%s>%s</g>' % (INK, ' transform="%s"' % transform if transform else '', ''.join(parts))


T, C, R = 'pt_', 'pc_', 'pr_'


def room(past=False):
    if past:
        return ink(use(T + 'pierrot_back_past'), use(T + 'pierrot_drum_bare'), use(T + 'pierrot_past_hand'),
                   use(T + 'pierrot_glow_past'))
    return ink(use(T + 'pierrot_back'), use(T + 'pierrot_drum'), use(T + 'pierrot_glow'))


def front():
    return ink(use(T + 'pierrot_near'))


def clown(x, y, eyes='open'):
    parts = ['shadow', 'clown_legs', 'clown_arm_l', 'clown_body', 'clown_arm_r', 'clown_face',
             'clown_eyes' if eyes == 'open' else 'clown_eyes_closed', 'clown_hat']
    return ink(*(use(C + 'pierrot_' + p) for p in parts), transform='translate(%g %g)' % (x, y))


def clown_pose(name, x, y):
    return ink(use(C + 'pierrot_shadow'), use(C + 'pierrot_' + name), transform='translate(%g %g)' % (x, y))


def robo(x, y):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head', 'eyes']),
               transform='translate(%g %g)' % (x, y))


def picture(name, width, height, cx, cy, scale, content, over=''):
    clip = 'clip_' + name
    return ('<clipPath id="{c}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>\n'
            '<g id="{n}" class="piece"><g clip-path="url(#{c})">'
            '<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#211d33"/>'
            '<g transform="scale({s}) translate({tx} {ty})">{content}</g>{over}</g></g>\n').format(
                c=clip, n=name, x=-width / 2, y=-height / 2, w=width, h=height, s=scale, tx=-cx, ty=-cy,
                content=content, over=over)


def vignette(width, height, strength=0.45):
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#pic_vignette)" opacity="%g"/>' % (
        -width / 2, -height / 2, width, height, strength)


def card(name, cx, cy, scale, content, strength=0.45):
    return picture(name, 400, 280, cx, cy, scale, content, vignette(400, 280, strength))


def stage14():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/14-pierrot/tent.svg', T) + borrow('stages/14-pierrot/clown.svg', C) +
            borrow('cast/robo_1.svg', R))
    out = []
    # The front row of seats, every one sprung up but the one on the far left.
    out.append(card('STAGE_PIERROT_1', 130, 470, 1.35, room()))
    # The ticket stand at the entrance: the roll of tickets, the punch on its chain.
    out.append(card('STAGE_PIERROT_2', 586, 486, 1.75, room()))
    # The drum and the white lace on its head, full of crescent holes.
    out.append(card('STAGE_PIERROT_3', 92, 680, 1.9, room()))
    # The closing tableau: the protagonist and the clown in the ring, the lace
    # on the drum, the one seat down behind.
    out.append(card('RESULT_PIERROT', 270, 560, 0.66, room() + robo(250, 800) + clown(440, 780) + front(), 0.3))
    # Long ago on a rainy night: the clown at the entrance bent over a small hand's ticket.
    out.append(card('AFTER_PIERROT', 470, 540, 0.72, room(True) + clown_pose('clown_bow', 420, 780) + front(), 0.3))
    # The map's emblem: the clown's face under its tall hat.
    out.append(picture('SELECT_BMP_14', 104, 104, 440, 372, 0.56, room() + clown(440, 780), vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the seat, the tickets and the
     lace, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage14())
