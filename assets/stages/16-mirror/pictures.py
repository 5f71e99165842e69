#!/usr/bin/env python3
"""Writes the card and map pictures of stage 16 as a drawing of its own.

Each picture is composed of the stage's own drawings (the fitting room, the
mirror, the protagonist and the girl of the painter's house), copied in with
their ids renamed so that nothing clashes with the pieces they come from, and
framed for its card: 400 x 280 units for the clear, after and result cards,
104 x 104 for the map's node. Run it again after an edit of those drawings:

    python3 assets/stages/16-mirror/pictures.py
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
                   lambda m: '<g id="%s"%s>' % (m.group(1), m.group(2).replace(' display="none"', '')), inner)
    inner = re.sub(r'<g stroke="#211d33"[^>]*>', '<g>', inner, count=1)
    return inner.replace('<defs>', '').replace('</defs>', '')


def use(name, transform=''):
    return '<use href="#%s"%s/>' % (name, ' transform="%s"' % transform if transform else '')


def ink(*parts, transform=''):
    return '<g %s%s>%s</g>' % (INK, ' transform="%s"' % transform if transform else '', ''.join(parts))


F, M, R, W = 'pf_', 'pm_', 'pr_', 'pw_'
BACK = ['wall', 'floor', 'window', 'cobweb', 'ghost', 'curtain', 'table', 'form', 'stool', 'moonbeam']


def room(glass=True, fog=False, face='eyes', mouth='mouth'):
    out = [use(F + 'mirror_' + n) for n in BACK]
    out += [use(M + 'mirror_frame')] + ([use(M + 'mirror_glass')] if glass else [])
    out += [use(M + 'mirror_fog')] if fog else []
    return ink(*out)


def face(eyes='eyes', mouth='mouth', suffix=''):
    return ink(use(M + 'mirror_medal' + suffix), use(M + 'mirror_' + eyes + suffix),
               use(M + 'mirror_' + mouth + suffix))


def robo(x, y, arm='arm', scale=1.0, flip=False):
    return ink(*(use(R + 'robo_1_' + p) for p in ['shadow', 'legs', 'body', arm, 'scarf', 'head', 'eyes']),
               transform='translate(%g %g) scale(%g %g)' % (x, y, -scale if flip else scale, scale))


def sleeper(bare=False):
    dim = '<g opacity=".82">%s</g>'
    body = ''.join([use(M + 'mirror_glass_seat', 'translate(-1000 -1280) scale(2)'),
                    use(M + 'mirror_sit_legs', 'translate(-1000 -1280) scale(2)'), use(R + 'robo_1_body'),
                    use(R + 'robo_1_scarf'),
                    use(M + 'mirror_coat_bare') if bare else '',
                    use(R + 'robo_1_head', 'translate(4 0) rotate(16 0 -160)'),
                    use(R + 'robo_1_eyes_closed', 'translate(4 0) rotate(16 0 -160)')])
    return ink(dim % body, transform='translate(500 640) scale(.5)')


def girl(x=470):
    return ink(use(W + 'women_girl', 'translate(%g 690) scale(.55) translate(-556 -776)' % x))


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


def stage16():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/16-mirror/fitting.svg', F) + borrow('stages/16-mirror/mirror.svg', M) +
            borrow('cast/robo_1.svg', R) + borrow('stages/11-women/women.svg', W))
    out = []
    # The room's window and the glass's, side by side: the web is only on the one in the room.
    out.append(card('STAGE_MIRROR_1', 300, 330, 0.74, room(fog=True) + face() + ink(use(F + 'mirror_glow')), 0.3))
    # The calendar in the glass, close: crossed off up to the day before the ringed whale.
    out.append(card('STAGE_MIRROR_2', 222, 548, 1.25, ink(use(F + 'mirror_wall'), use(M + 'mirror_frame_cu'),
                                                        use(M + 'mirror_glass_cu'), use(M + 'mirror_sheen_cu')),
                    0.3))
    # The girl at the sleeper in the glass, and the lantern-headed one who watches it.
    out.append(card('STAGE_MIRROR_3', 400, 590, 0.9, room() + sleeper(bare=True) + girl() + face() +
                    ink(use(F + 'mirror_glow', 'translate(-60 0)')) + robo(270, 800), 0.3))
    # The closing tableau: the protagonist before the wiped glass, its face in it again.
    out.append(card('RESULT_MIRROR', 330, 500, 0.64, room() + robo(396, 690, scale=0.5, flip=True) +
                    ink(use(M + 'mirror_sheen')) + face() + ink(use(F + 'mirror_near'), use(F + 'mirror_glow')) +
                    robo(300, 790), 0.35))
    # The day before the whale: the girl's lamp on the table in the glass, the girl sewing at the sleeper.
    out.append(card('AFTER_MIRROR', 475, 520, 1.05, room() + ink(use(M + 'mirror_glass_glow')) +
                    ink(use(W + 'women_girl_lamp', 'translate(555 522) scale(.5) translate(-484 -560)')) +
                    sleeper(bare=True) + girl() + face(eyes='eyes_shut'), 0.4))
    # The map's emblem: the mirror on its claw feet.
    out.append(picture('SELECT_BMP_16', 104, 104, 470, 450, 0.165, room() + face(),
                       vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the cobweb, the calendar and
     the sleeper in the glass, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage16())
