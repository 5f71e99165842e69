#!/usr/bin/env python3
"""Writes the card and map pictures of stage 23 as a drawing of its own.

Each picture is composed of the stage's own drawings (the clock room, the
owl, the protagonist), copied in with their ids renamed so that nothing
clashes with the pieces they come from, and framed for its card: 400 x 280
units for the clear, after and result cards, 104 x 104 for the map's node.
Run it again after an edit of those drawings:

    python3 assets/stages/23-owl/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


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


T, O, R = 'pt_', 'po_', 'pr_'


def room(after=False, broom='up', key=True, moon_y=0):
    names = ['owl_sky'] + (['owl_sky_dawn'] if after else [])
    parts = [use(T + n) for n in names]
    parts.append(use(T + 'owl_moon', 'translate(0 %g)' % moon_y if moon_y else ''))
    for n in ['owl_sea', 'owl_room', 'owl_timetable', 'owl_calendar', 'owl_oilcan', 'owl_clock_case', 'owl_wedge',
              'owl_pendulum', 'owl_clock_front']:
        parts.append(use(T + n))
    if key:
        parts.append(use(T + 'owl_key'))
    parts.append(use(T + 'owl_broom', 'rotate(-88 618 630)' if broom == 'down' else ''))
    return ink(*parts)


def owl(eyes='owl_owl_eyes', beak='owl_owl_beak'):
    return ink(use(O + 'owl_owl_body'), use(O + 'owl_owl_head'), use(O + eyes), use(O + beak))


def owl_side():
    return ink(use(O + 'owl_side_body'), use(O + 'owl_side_head'), use(T + 'owl_key_wind'))


def robo(x, y):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', 'arm', 'scarf', 'head']),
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


def stage23():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/23-owl/tower.svg', T) + borrow('stages/23-owl/owl.svg', O) +
            borrow('cast/robo_1.svg', R))
    now = room() + owl() + ink(use(T + 'owl_glow'))
    out = []
    # The bob up close, and the owl's tail feather wedged slantwise beside it.
    out.append(card('STAGE_OWL_1', 520, 548, 2.4, now, 0.35))
    # The seven steps and the pillar's seven scratches, each at the height of one.
    out.append(card('STAGE_OWL_2', 300, 708, 1.55, now, 0.35))
    # The timetable board: the whale, sailing at five.
    out.append(card('STAGE_OWL_3', 96, 262, 1.6, now, 0.35))
    # The closing tableau: the owl on its stopped clock, the protagonist on the landing.
    end = room(broom='down') + owl('owl_owl_eyes_down') + ink(use(T + 'owl_glow')) + robo(88, 800)
    out.append(card('RESULT_OWL', 340, 470, 0.5, end, 0.35))
    # The next night: the owl on the ledge, the key in the dial, the moon going down.
    night = room(broom='down', key=False, moon_y=120) + owl_side()
    out.append(card('AFTER_OWL', 470, 380, 1.25, night, 0.3))
    # The map's emblem: the owl's face over its clock.
    out.append(picture('SELECT_BMP_23', 104, 104, 520, 222, 0.62, now, vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the wedged feather, the steps
     and the timetable, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage23())
