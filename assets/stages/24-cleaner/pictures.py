#!/usr/bin/env python3
"""Writes the card and map pictures of stage 24 as a drawing of its own.

Each picture is composed of the stage's own drawings (the lane, the sweepers,
the rain and the protagonist), copied in with their ids renamed so that
nothing clashes with the pieces they come from, and framed for its card:
400 x 280 units for the clear, after and result cards, 104 x 104 for the
map's node. Run it again after an edit of those drawings:

    python3 assets/stages/24-cleaner/pictures.py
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


L, C, R, W = 'pl_', 'pc_', 'pr_', 'pw_'


def lane(rain=False, umbrella=True):
    r = '_rain' if rain else ''
    names = ['cleaner_sky' + r, 'cleaner_far' + r, 'cleaner_street' + r, 'cleaner_houses', 'cleaner_shop_step',
             'cleaner_prints', 'cleaner_rack', 'cleaner_props'] + (['cleaner_umbrella'] if umbrella else [])
    if rain:
        names.append('cleaner_dim')
    return ink(*(use(L + p) for p in names))


def front():
    return ink(use(L + 'cleaner_near'), use(L + 'cleaner_glow'))


def sweeper(x, y, pose='body', eyes='eyes'):
    return ink(use(C + 'cleaner_sw_' + pose), use(C + 'cleaner_sw_' + eyes), transform='translate(%g %g)' % (x, y))


def senior(x, y):
    return ink(use(C + 'cleaner_sr_body'), use(C + 'cleaner_sr_eyes'), transform='translate(%g %g)' % (x, y))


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


def card(name, cx, cy, scale, content, strength=0.35):
    return picture(name, 400, 280, cx, cy, scale, content, vignette(400, 280, strength))


def stage24():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/24-cleaner/lane.svg', L) + borrow('stages/24-cleaner/cleaner.svg', C) +
            borrow('cast/robo_1.svg', R) + borrow('stages/24-cleaner/rain.svg', W))
    now = lane() + sweeper(300, 750) + front()
    out = []
    # The worn broom in the sweeper's hands, and the old stubs by her door.
    out.append(card('STAGE_CLEANER_1', 420, 664, 1.3, now))
    # The row of doorsteps, swept pale, and hers at the end, grey with dust.
    out.append(card('STAGE_CLEANER_2', 470, 600, 1.35, lane() + front()))
    # Her footprints on the step, side by side, facing her door.
    out.append(card('STAGE_CLEANER_3', 584, 604, 4.2, lane()))
    # The closing tableau: the sweeper glad beside her step, the protagonist with the letter.
    out.append(card('RESULT_CLEANER', 340, 600, 0.62, lane() + sweeper(400, 760, eyes='eyes_glad') +
                    front() + robo(100, 800)))
    # The next evening, rain coming: the old sweeper by, her umbrella by the door.
    rain = lane(rain=True) + senior(170, 790) + sweeper(450, 760) + ink(use(W + 'cleaner_rain_a')) + ink(
        use(L + 'cleaner_near'))
    out.append(card('AFTER_CLEANER', 360, 610, 0.62, rain, 0.3))
    # The map's emblem: the dusty step and its two small prints.
    out.append(picture('SELECT_BMP_24', 104, 104, 580, 606, 0.9, lane(), vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the worn brooms, the unswept step
     and her footprints, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage24())
