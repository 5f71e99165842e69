#!/usr/bin/env python3
"""Writes the card and map pictures of stage 17 as a drawing of its own.

Each picture is composed of the stage's own drawings (the roof, the
caterpillar and its moults, and the protagonist), copied in with their ids
renamed so that nothing clashes with the pieces they come from, and framed
for its card: 400 x 280 units for the clear, after and result cards, 104 x 104
for the map's node. Run it again after an edit of those drawings:

    python3 assets/stages/17-hornworm/pictures.py
"""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
INK = 'stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
# Second poses that sit inside a first one stay hidden in the pictures.
SHUT = ('robo_1_eyes_closed', 'hornworm_eyes_shut')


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
                                                + (' display="none"' if m.group(1)[len(prefix):] in SHUT else '')),
                   inner)
    inner = re.sub(r'<g stroke="#211d33"[^>]*>', '<g>', inner, count=1)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


def ink(*parts, transform=''):
    return '<g %s%s>%s</g>' % (INK, ' transform="%s"' % transform if transform else '', ''.join(parts))


A, W, R = 'pa_', 'pw_', 'pr_'
BACK = ['sky', 'town', 'roof', 'chimneys', 'crate']


def roof(moults=('s', 'm', 'l'), spread=False, wads=False):
    parts = [A + 'hornworm_' + n for n in BACK]
    if wads:
        parts.insert(2, A + 'hornworm_long_ago')
    if 's' in moults:
        parts.append(W + 'hornworm_moult_s')
    parts.append(A + 'hornworm_line')
    if spread:
        parts.append(W + 'hornworm_moult_spread')
    parts += [A + 'hornworm_bed', A + 'hornworm_cabbages', A + 'hornworm_big_cabbage']
    if spread:
        parts.append(A + 'hornworm_spots')
    parts.append(A + 'hornworm_can')
    if 'm' in moults:
        parts.append(W + 'hornworm_moult_m')
    if 'l' in moults:
        parts.append(W + 'hornworm_moult_l')
    if wads:
        parts.append(W + 'hornworm_old_wads')
    parts.append(A + 'hornworm_barrel')
    return ink(*(use(p) for p in parts))


def worm(extra=''):
    return ink(use(W + 'hornworm_body'), use(W + 'hornworm_head')) + extra


def front():
    return ink(use(A + 'hornworm_near'), use(A + 'hornworm_glow'))


def robo(x, y, arm='arm'):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', arm, 'scarf', 'head']),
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


def stage17():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/17-hornworm/roof.svg', A) + borrow('stages/17-hornworm/hornworm.svg', W) +
            borrow('cast/robo_1.svg', R))
    out = []
    now = roof() + worm()
    # The three moults where they lie on the roof: the small one on the chimney's ledge, the middle one
    # on the watering can, the big one by the barrel; the caterpillar on its cabbage, bigger than all three.
    out.append(card('STAGE_HORNWORM_1', 285, 560, 0.56, now, 0.3))
    # The spread moult before the moon, its butterflies full of moonlight.
    spread = roof(('s', 'm'), spread=True) + worm()
    out.append(card('STAGE_HORNWORM_2', 430, 292, 1.45, spread, 0.3))
    # The patch on the coat under the holes it was cut from.
    out.append(card('STAGE_HORNWORM_3', 165, 655, 1.2, spread + robo(110, 790) + front(), 0.35))
    # The closing tableau: the two of them under the moult on the line.
    out.append(card('RESULT_HORNWORM', 370, 470, 0.62, spread + robo(225, 700), 0.35))
    # Long ago: the skin coming off over the tail, the old wads behind the barrel.
    skin = ink(use(W + 'hornworm_skin', 'translate(460 500) translate(55 40) scale(1 .92) translate(-460 -500)'))
    out.append(card('AFTER_HORNWORM', 470, 560, 1.15, roof((), wads=True) + worm() + skin, 0.3))
    # The map's emblem: the caterpillar's head and its first butterfly hole.
    out.append(picture('SELECT_BMP_17', 104, 104, 420, 480, 0.62, roof(('s', 'm'), spread=True) + worm(),
                       vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the moults, the cut
     butterflies and the patch, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage17())
