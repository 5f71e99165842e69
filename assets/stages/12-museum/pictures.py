#!/usr/bin/env python3
"""Writes the card and map pictures of stage 12 as a drawing of its own.

Each picture is composed of the stage's own drawings (the hall, the folk and
the protagonist), copied in with their ids renamed so that nothing clashes
with the pieces they come from, and framed for its card: 400 x 280 units for
the clear, after and result cards, 104 x 104 for the map's node. Run it again
after an edit of those drawings:

    python3 assets/stages/12-museum/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
# Nested poses that stay hidden where their outer piece is used.
KEEP_HIDDEN = {'robo_1_eyes_closed'}


def borrow(path, prefix, keep=KEEP_HIDDEN, hide=()):
    """The defs and pieces of an SVG file as plain groups with prefixed ids,
    hidden poses shown (a picture uses them one at a time) but those kept,
    and the pieces in hide hidden."""
    text = open(os.path.join(ASSETS, path), encoding='utf-8').read()
    text = re.sub(r'<!--.*?-->', '', text, flags=re.S)
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]

    def plain(m):
        attrs = m.group(2).replace(' data-density="1"', '')
        if m.group(1) not in keep:
            attrs = attrs.replace(' display="none"', '')
        if m.group(1) in hide:
            attrs += ' display="none"'
        return '<g id="%s"%s>' % (m.group(1), attrs)

    inner = re.sub(r'<g id="([^"]+)" class="piece"([^>]*)>', plain, inner)
    for name in sorted(set(re.findall(r'\bid="([^"]+)"', inner)), key=len, reverse=True):
        inner = inner.replace('id="%s"' % name, 'id="%s%s"' % (prefix, name))
        inner = inner.replace('url(#%s)' % name, 'url(#%s%s)' % (prefix, name))
        inner = inner.replace('href="#%s"' % name, 'href="#%s%s"' % (prefix, name))
    inner = re.sub(r'<g stroke="#211d33"[^>]*>', '<g>', inner, count=1)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


def ink(*parts, transform=''):
    return '<g %s%s>%s</g>' % (INK, ' transform="%s"' % transform if transform else '', ''.join(parts))


M, F, R, S = 'pm_', 'pf_', 'pr_', 'ps_'
BACK = ['wall', 'floor', 'rug', 'lamps', 'sky', 'window']
EXHIBITS = ['painting', 'clock', 'pendulum', 'bell', 'gramophone', 'anchor', 'labels', 'shadows', 'plinth', 'suit',
            'suit_frost', 'moon']


def room(plug=False, draught=False, tail=False, dawn=False):
    exhibits = EXHIBITS if not plug else [n for n in EXHIBITS if n != 'suit_frost']
    names = BACK + (['dawn', 'window'] if dawn else []) + (['plug'] if plug else []) + \
        (['draught'] if draught else []) + exhibits + (['vent_tail'] if tail else [])
    return ink(*(use(M + 'museum_' + n) for n in names))


def doctor(x=300, y=790, pose='arms', blanket=False, eyes='eyes'):
    parts = ['stool', 'legs', 'coat', 'body', 'frost', pose] + (['blanket'] if blanket else []) + \
        ['head', eyes, 'frost_head']
    return ink(*(use(F + 'museum_doc_' + p) for p in parts), transform='translate(%g %g)' % (x, y))


def cat(x, y, flip=True):
    return ink(*(use(F + 'museum_cat_' + p) for p in ['steam', 'body', 'head', 'eyes']),
               transform='translate(%g %g)%s' % (x, y, ' scale(-1 1)' if flip else ''))


def curled(x, y):
    return ink(use(F + 'museum_cat_curled'), transform='translate(%g %g)' % (x, y))


def robo(x, y):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head']),
               transform='translate(%g %g)' % (x, y))


def asleep(x, y):
    """The protagonist sat down on the bench, its lantern turned low."""
    up = 'translate(0 26)'
    head = 'translate(0 26) rotate(-8 0 -134)'
    return ink(use(F + 'museum_robo_sit_legs'), use(S + 'robo_1_body', up), use(S + 'robo_1_scarf', up),
               use(S + 'robo_1_head', head), use(F + 'museum_robo_dim', head), transform='translate(%g %g)' % (x, y))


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


def stage12():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/12-museum/museum.svg', M) + borrow('stages/12-museum/folk.svg', F) +
            borrow('cast/robo_1.svg', R) + borrow('cast/robo_1.svg', S, keep=(), hide={'robo_1_eyes'}))
    out = []
    # The diving suit under the broken pane, frost on its helmet, the cold curling in.
    out.append(card('STAGE_MUSEUM_1', 140, 420, 1.15, room(draught=True)))
    # The dark vent at the plinth's foot and the tip of the knitted tail.
    out.append(card('STAGE_MUSEUM_2', 156, 672, 1.9, room(draught=True, tail=True)))
    # The clinician, frost on its shoulders, its blanket in the pane, the cat beside it.
    out.append(card('STAGE_MUSEUM_3', 232, 548, 0.64, room(plug=True) + doctor() + cat(176, 794), 0.4))
    # The closing tableau: the cat asleep on the clinician's knees, the protagonist beside.
    out.append(card('RESULT_MUSEUM', 380, 590, 0.72,
                    room(plug=True) + ink(use(M + 'museum_glow')) + doctor() + curled(304, 640) +
                    robo(540, 800), 0.35))
    # Before dawn: the dawn in the window, the two asleep and the cat on the bench.
    dark = '<rect x="-100" y="-150" width="840" height="1420" fill="#0c1024" opacity=".35"/>'
    out.append(card('AFTER_MUSEUM', 330, 418, 0.52,
                    room(plug=True, dawn=True) + dark + ink(use(M + 'museum_sun'), use(M + 'museum_bench')) +
                    doctor(eyes='eyes_closed') + asleep(560, 712) + curled(486, 702), 0.3))
    # The map's emblem: the cat in its knitted cover.
    out.append(picture('SELECT_BMP_12', 104, 104, 182, 752, 0.76, room(plug=True) + cat(176, 794),
                       vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the diving suit, the vent and the
     clinician, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage12())
