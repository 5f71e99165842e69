#!/usr/bin/env python3
"""Writes the card and map pictures of stage 9 as a drawing of its own.

Each picture is composed of the stage's own drawings (the ward, the dog, the
three dolls and the protagonist), copied in with their ids renamed so that
nothing clashes with the pieces they come from, and framed for its card:
400 x 280 units for the clear, after and result cards, 104 x 104 for the
map's node. Run it again after an edit of those drawings:

    python3 assets/stages/09-hospital/pictures.py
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


W, D, L, R = 'pw_', 'pd_', 'pl_', 'pr_'
ROOM = ['wall', 'ceiling', 'window', 'cabinet', 'drawing', 'hook', 'door', 'floor', 'rug', 'bed_1', 'bed_2', 'table',
        'bed_3']
DOLLS = [('long', -120, 90), ('braid', 0, 240), ('short', 120, 470)]


def room(pile=True, night=False):
    names = ROOM + (['pile'] if pile else ['nightlamp']) + ([] if night else ['lamp'])
    return ink(*(use(W + 'hospital_' + n) for n in names))


def patients(which=('long', 'braid', 'short'), eyes='eyes', faint=False):
    """The dolls asleep in their beds; faint, their stitching as the first two
    questions show it."""
    arms = 'arms_abed_faint' if faint else 'arms_abed'
    parts = []
    for key, cx, bx in DOLLS:
        if key not in which:
            continue
        t = 'translate(%g 516)' % (bx - cx)
        parts += [use(L + 'hospital_doll_%s_%s' % (key, p), t) for p in ('hairback', 'head', eyes, 'mouth')]
        parts += [use(W + 'hospital_doll_%s_%s' % (key, arms)), use(W + 'hospital_bed_%d_fold' % (1 + [d[0] for d in DOLLS].index(key)))]
    return ink(*parts)


def doll(key, x, y, arms='arms', eyes='eyes_open', mouth='mouth'):
    cx = dict((k, c) for k, c, b in DOLLS)[key]
    t = 'translate(%g %g)' % (x - cx, y)
    return ink(*(use(L + 'hospital_doll_%s_%s' % (key, p), t) for p in ('hairback', 'body', arms, 'head', eyes, mouth)))


def dog(x, y, arm='arm', eyes='eyes', head_rot=0, rot=0, mouth='mouth'):
    head = 'rotate(%g 0 -196)' % head_rot
    return ink(use(D + 'hospital_dog_shadow') if not rot else '', use(D + 'hospital_dog_tail'), use(D + 'hospital_dog_legs'),
               use(D + 'hospital_dog_body'), use(D + 'hospital_dog_' + arm),
               use(D + 'hospital_dog_head', head), use(D + 'hospital_dog_' + eyes, head),
               use(D + 'hospital_dog_' + mouth, head), transform='translate(%g %g) rotate(%g)' % (x, y, rot))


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


def stage9():
    defs = ('<radialGradient id="pic_vignette" r=".75"><stop offset=".55" stop-color="#211d33" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#211d33" stop-opacity=".9"/></radialGradient>\n' +
            borrow('stages/09-hospital/ward.svg', W) + borrow('stages/09-hospital/dolls.svg', L) +
            borrow('stages/09-hospital/dog.svg', D) + borrow('cast/robo_1.svg', R))
    before = room() + patients(faint=True) + dog(560, 800)
    now = room() + patients() + dog(560, 800)
    out = []
    # The pile of powder packets by the pillows, not one opened.
    out.append(card('STAGE_HOSPITAL_1', 336, 392, 1.6, before))
    # The crayon drawing: the boy putting the three to bed, waving goodbye.
    out.append(card('STAGE_HOSPITAL_2', 440, 222, 2.5, before))
    # A patient close to: the sewn cloth arms over the blanket, no screw.
    out.append(card('STAGE_HOSPITAL_3', 90, 428, 2.4, now))
    # The closing tableau: the dog reading to its patients by the night lamp.
    end = room(pile=False) + patients() + dog(540, 800, arm='arm_book', head_rot=-8) + robo(110, 800)
    out.append(card('RESULT_HOSPITAL', 330, 590, 0.74, end, 0.35))
    # The night: the braided doll sitting up, the dog asleep on its feet.
    night = (room(pile=False, night=True) + patients(('long', 'short')) +
             ink(use(W + 'hospital_bed_2_fold', 'translate(0 0)')) + doll('braid', 240, 485) +
             ink(use(W + 'hospital_bed_2_cover')) + dog(530, 770, eyes='eyes_closed', head_rot=-12) +
             ink(use(W + 'hospital_night')))
    out.append(card('AFTER_HOSPITAL', 380, 520, 0.86, night, 0.3))
    # The map's emblem: the three asleep in their beds.
    out.append(picture('SELECT_BMP_9', 104, 104, 250, 440, 0.3, room() + patients(faint=True), vignette(104, 104, 0.3)))
    return defs, ''.join(out)


HEADER = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -140 400 280" width="400" height="280">
<!-- Written by pictures.py from the stage's own drawings: the clear cards of the medicine pile, the crayon drawing
     and a patient's sewn arms, the result card, the after card and the node of the stage map. -->
<defs>
%s
</defs>
%s</svg>
'''

if __name__ == '__main__':
    with open(os.path.join(HERE, 'pictures.svg'), 'w', encoding='utf-8') as f:
        f.write(HEADER % stage9())
