#!/usr/bin/env python3
"""Writes stage 19's two drawings: the lost-property office in the ferry shed
on the pier at night (office.svg), and the tin octopus who keeps it
(octopus.svg).

Everything is drawn where it stands in the room, so that a clip placing a
piece at 0, 0 shows it in place. Run it again after an edit:

    python3 assets/stages/19-octopus/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
PATCH = ('<path d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 4-12 0 0z" '
         'fill="#7fd6c8" stroke-width="1.8"/>')

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="19"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''


def piece(name, body, hidden=False):
    return '<g id="%s" class="piece" filter="url(#hand)"%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', body)


# ------------------------------------------------------------------ small props, also used in the arms

def umbrella_red(x, y, s=1.0):
    """The red umbrella, open, its duck-head handle below; (x, y) is where the shaft is held."""
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<path d="M0 -104V14" stroke-width="7"/><path d="M0 -104V14" stroke="#b98a4a" stroke-width="3"/>'
            '<path d="M-74 -92q74-70 148 0q-12-8-25 0-12-8-25 0-12-8-24 0-12-8-25 0-12-8-24 0-13-8-25 0z" '
            'fill="#c0453c"/>'
            '<path d="M14 -150q52 12 60 58q-12-8-25 0z" fill="#93302b" stroke="none"/>'
            '<path d="M0 -160q-26 30-24 68M0 -160q26 30 24 68" fill="none" stroke="#7e2a26" stroke-width="2.5"/>'
            '<path d="M-40 -132q20-16 36-20" fill="none" stroke="#e8877a" stroke-width="4"/>'
            '<path d="M0 -160v-12" stroke-width="5"/>'
            # the duck's head: yellow, an orange bill, a dot of an eye
            '<path d="M-4 10q-20 2-20 20t22 18q18 0 18-18 0-10-8-16z" fill="#f0c24a"/>'
            '<path d="M-22 26q-16 0-18 6 6 6 18 4z" fill="#e0803a"/>'
            '<circle cx="-8" cy="24" r="3" fill="#211d33" stroke="none"/>'
            '<path d="M2 36q6 4 10-2" fill="none" stroke="#c89a2a" stroke-width="2"/></g>')


def umbrella_black(x, y, s=1.0):
    """A black umbrella, furled and strapped, hanging from its wooden crook;
    (x, y) is the top of the crook's bend, where it hangs."""
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<path d="M12 40V18Q12 2 0 2T-12 14" fill="none" stroke-width="10"/>'
            '<path d="M12 40V18Q12 2 0 2T-12 14" fill="none" stroke="#8a5a32" stroke-width="5"/>'
            '<path d="M6 40h12v9h-12z" fill="#9aa0b4"/>'
            '<path d="M4 49C-9 86-3 136 12 176 27 136 33 86 20 49z" fill="#17151f"/>'
            '<path d="M10 54Q4 110 12 172M15 54Q22 100 17 150" fill="none" stroke="#474c66" stroke-width="2.5"/>'
            '<path d="M4 74q-3 34 1 64" fill="none" stroke="#5d6486" stroke-width="3.5" opacity=".9"/>'
            '<path d="M-1 98h26v10h-26z" fill="#24222e"/><circle cx="20" cy="103" r="3" fill="#9aa0b4" '
            'stroke-width="1.5"/>'
            '<path d="M12 176v14" stroke-width="5"/><path d="M12 176v13" stroke="#c0c4d0" stroke-width="2"/></g>')


def teapot(x, y, s=1.0):
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<path d="M-30 -8q-22-4-30-26 16 2 28 14" fill="#d8cdb0"/>'
            '<path d="M30 -30q22-4 22 14t-22 16" fill="none" stroke-width="7"/>'
            '<path d="M30 -30q22-4 22 14t-22 16" fill="none" stroke="#d8cdb0" stroke-width="3"/>'
            '<path d="M-32 -30q0-22 32-22t32 22v14q0 22-32 22t-32-22z" fill="#e9e0c6"/>'
            '<path d="M14 -48q18 8 18 26v10q0 18-18 22 8-18 0-58z" fill="#cfc3a2" stroke="none"/>'
            '<path d="M-30 -20h60" stroke="#5f8fa0" stroke-width="4"/>'
            '<path d="M-14 -52q14-14 28 0z" fill="#d8cdb0"/><circle cy="-60" r="5" fill="#b98a4a"/></g>')


def top_hat(x, y, s=1.0):
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<path d="M-40 0q40 12 80 0l-4-8h-72z" fill="#2c2a3a"/>'
            '<path d="M-26 -8l-4-56h60l-4 56z" fill="#34324a"/>'
            '<path d="M-28 -22h56" stroke="#a8463f" stroke-width="7"/><path d="M-28 -22h56" stroke-width="2"/>'
            '<path d="M-16 -56v32" stroke="#55536e" stroke-width="4"/></g>')


def book(x, y, s=1.0, rot=0):
    """A picture book held open: a red cover, a blue whale under a yellow sun on
    the left page, a little sailing boat and a line of words on the right."""
    return ('<g transform="translate(%g %g) rotate(%g) scale(%g)">' % (x, y, rot, s) +
            '<path d="M-46 -24L0 -18 46 -24 48 28 0 34-48 28z" fill="#a8463f"/>'
            '<path d="M-42 -20Q-20 -25 0 -16V29Q-20 22-44 25z" fill="#f3e9d2"/>'
            '<path d="M0 -16Q20 -25 42 -20L44 25Q20 22 0 29z" fill="#eadfc0"/>'
            '<path d="M0 -16V29" stroke-width="2.5"/>'
            '<circle cx="-14" cy="-8" r="6" fill="#f0c24a" stroke-width="2"/>'
            '<path d="M-38 8q4-14 18-14 14 0 16 10-4 10-18 10-10 0-16-6z" fill="#5a86a8" stroke-width="2"/>'
            '<path d="M-38 8l-4-8M-38 8l-5 5" stroke-width="3"/>'
            '<circle cx="-12" cy="0" r="1.6" fill="#211d33" stroke="none"/>'
            '<path d="M-38 18q5-3 10 0t10 0 10 0 10 0" fill="none" stroke="#5f8fa0" stroke-width="2.5"/>'
            '<path d="M10 6h26l-5 7h-16z" fill="#a8463f" stroke-width="2"/>'
            '<path d="M22 6v-18l10 15z" fill="#ffffff" stroke-width="2"/>'
            '<path d="M9 20h14M26 20h9" stroke="#9a8a6c" stroke-width="2.5"/></g>')


def lantern(x, y, s=1.0):
    """A ship's lantern, unlit: brass cap and base, glass between its bars."""
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<circle cy="-62" r="7" fill="none" stroke-width="3.5"/>'
            '<path d="M-18 0h36v-9h-36z" fill="#8a6430"/>'
            '<path d="M-14 -9v-36h28v36z" fill="#d9d2b0"/>'
            '<path d="M-6 -14q-2 -14 2 -26" fill="none" stroke="#ffffff" stroke-width="3" opacity=".7"/>'
            '<path d="M0 -9v-36" stroke="#8a6430" stroke-width="3"/>'
            '<path d="M-18 -45h36l-8-10h-20z" fill="#b98a4a"/></g>')


def ball(x, y, s=1.0):
    """A child's ball, blue with a yellow band."""
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<circle cy="-25" r="25" fill="#4f7fa8"/>'
            '<path d="M-24 -32q24 12 48 0v12q-24 12-48 0z" fill="#f0c24a" stroke-width="2"/>'
            '<path d="M-12 -40q6-6 14-6" fill="none" stroke="#a8c8e0" stroke-width="4"/></g>')


def bottle(x, y, s=1.0):
    """A green glass bottle, corked, a rolled note inside."""
    return ('<g transform="translate(%g %g) scale(%g)">' % (x, y, s) +
            '<path d="M-15 0v-38q0-9 8-14v-12h14v12q8 5 8 14v38z" fill="#5f9a7a"/>'
            '<path d="M-6 -10v-24h12v24z" fill="#f3e9d2" stroke-width="2"/>'
            '<path d="M-10 -6v-30" stroke="#a8d8b8" stroke-width="3" opacity=".8"/>'
            '<path d="M-6 -64h12v-8h-12z" fill="#b98a4a"/></g>')


def glove(x, y, s=1.0, rot=0):
    return ('<g transform="translate(%g %g) rotate(%g) scale(%g)">' % (x, y, rot, s) +
            '<path d="M-18 30v-34q0-10 6-10v-16q0-8 6-8t6 8v-4q0-8 6-8t6 8v4q0-6 6-6t6 6v10q0-6 5-6t5 6v22'
            'q0 24-18 30z" fill="#c9a46a"/>'
            '<path d="M-20 30h40v12h-40z" fill="#8c6a3e"/><path d="M-4 -8v14M8 -10v16" stroke="#9a7a48" '
            'stroke-width="2"/></g>')


def scarf(x, y, s=1.0):
    """A red knitted scarf, hung double, with a fringe."""
    out = ['<g transform="translate(%g %g) scale(%g)">' % (x, y, s),
           '<path d="M-22 0q-4 60-2 110h22q-4-50 2-106z" fill="#b8493f"/>',
           '<path d="M4 2q10 50 4 96h22q4-50-8-98z" fill="#a03e36"/>',
           '<path d="M-26 0q24-14 52 0" fill="none" stroke-width="12"/>',
           '<path d="M-26 0q24-14 52 0" fill="none" stroke="#c65a4e" stroke-width="6"/>']
    for yy in (30, 56, 82):
        out.append('<path d="M-22 %dh20M8 %dh20" stroke="#e8877a" stroke-width="3"/>' % (yy, yy - 6))
    out.append('<path d="M-24 110v12M-16 110v12M-8 110v12M8 98v12M16 98v12M24 98v12" stroke-width="2.5"/>')
    out.append('</g>')
    return ''.join(out)


def boot(x, y):
    return ('<path d="M%g %gv-40h22v26q20 0 24 14z" fill="#6b4a34"/>' % (x, y) +
            '<path d="M%g %gh22" stroke="#8f6a4e" stroke-width="3"/>' % (x, y - 34))


def clock(x, y):
    return ('<circle cx="%g" cy="%g" r="20" fill="#e9e0c6"/><circle cx="%g" cy="%g" r="20" fill="none" '
            'stroke="#b98a4a" stroke-width="4"/><path d="M%g %gv-12M%g %gh9" stroke-width="2.5"/>'
            '<path d="M%g %gl-6 8M%g %gl6 8" stroke-width="3"/>' % (x, y, x, y, x, y, x, y, x - 10, y + 18,
                                                                     x + 10, y + 18))


def bag(x, y):
    return ('<path d="M%g %gq0-22 18-22t18 22" fill="none" stroke-width="4"/>' % (x - 18, y - 24) +
            '<path d="M%g %gh52l-6 34h-40z" fill="#5f7f6a"/>' % (x - 26, y - 24) +
            '<path d="M%g %gh52" stroke="#3f5f4a" stroke-width="3"/>' % (x - 26, y - 14))


def doll(x, y):
    return ('<path d="M%g %gq-20 0-22 34h44q-2-34-22-34z" fill="#c98f9a"/>' % (x, y - 34) +
            '<circle cx="%g" cy="%g" r="14" fill="#f0d9bf"/>' % (x, y - 46) +
            '<path d="M%g %gq14-14 28 0" fill="#6b4a34"/>' % (x - 14, y - 52) +
            '<circle cx="%g" cy="%g" r="2" fill="#211d33" stroke="none"/><circle cx="%g" cy="%g" r="2" '
            'fill="#211d33" stroke="none"/>' % (x - 5, y - 45, x + 5, y - 45))


# ------------------------------------------------------------------ the office

def wall():
    rnd = random.Random(19)
    out = ['<path d="M-100 -150h840v800h-840z" fill="#2e4746" stroke="none"/>']
    x = -100
    while x < 740:
        w = 54 + rnd.randint(-6, 12)
        tone = rnd.choice(['#304b4a', '#2b4443', '#34504e', '#2f4847'])
        out.append('<path d="M%d -150h%dv790h-%dz" fill="%s" stroke="#1f3232" stroke-width="2.5"/>' % (x, w, w, tone))
        for _ in range(2):
            ky = rnd.randint(-100, 600)
            out.append('<ellipse cx="%d" cy="%d" rx="4" ry="7" fill="#263b3a" stroke="none"/>' % (
                x + rnd.randint(12, w - 12), ky))
        out.append('<path d="M%d -150v790" stroke="#3f5e5b" stroke-width="2" opacity=".6"/>' % (x + 4))
        x += w
    # the roof beams of the shed, and its rafters' shadow
    out.append('<path d="M-100 -150h840v120h-840z" fill="#1c2b2e" stroke="none"/>')
    out.append('<path d="M-100 -40h840v26h-840z" fill="#4a3c31"/><path d="M-100 -40h840" stroke="#6b5645" '
               'stroke-width="3"/>')
    for bx in (-60, 200, 460, 700):
        out.append('<path d="M%d -150l30 110h24l-30-110z" fill="#3e3229"/>' % bx)
    # a life ring on its hook under the window, the shed's name stencilled on it
    out.append('<path d="M556 446v-14" stroke-width="4"/><circle cx="556" cy="428" r="4" fill="#b98a4a"/>')
    out.append('<circle cx="556" cy="490" r="42" fill="#e9e0c6"/><circle cx="556" cy="490" r="20" fill="#2e4746"/>')
    for a in (0, 90, 180, 270):
        out.append('<path d="M556 490m%g %ga42 42 0 0 1 %g %gl%g %ga20 20 0 0 0 %g %gz" fill="#a8463f" '
                   'stroke="none"/>' % (42 * math.cos(math.radians(a - 20)), 42 * math.sin(math.radians(a - 20)),
                                        42 * (math.cos(math.radians(a + 20)) - math.cos(math.radians(a - 20))),
                                        42 * (math.sin(math.radians(a + 20)) - math.sin(math.radians(a - 20))),
                                        -22 * math.cos(math.radians(a + 20)), -22 * math.sin(math.radians(a + 20)),
                                        20 * (math.cos(math.radians(a - 20)) - math.cos(math.radians(a + 20))),
                                        20 * (math.sin(math.radians(a - 20)) - math.sin(math.radians(a + 20)))))
    out.append('<circle cx="556" cy="490" r="42" fill="none"/><circle cx="556" cy="490" r="20" fill="none"/>')
    # a wainscot of darker boards along the foot of the wall
    out.append('<path d="M-100 540h840v100h-840z" fill="#243a3a"/><path d="M-100 540h840" stroke="#4c6a66" '
               'stroke-width="6"/><path d="M-100 540h840" stroke-width="3"/>')
    return ''.join(out)


def window(dusk=False):
    out = ['<path d="M466 142h172v204h-172z" fill="#5a4331"/>',
           '<path d="M478 154h148v180h-148z" fill="url(#sky%s)" stroke="none"/>' % ('d' if dusk else 'n')]
    if not dusk:
        out.append('<path d="M592 176a16 16 0 1 0 10 28 13 13 0 1 1-10-28z" fill="#f3ecd0" stroke="none"/>')
        for p in [(500, 172), (540, 190), (610, 230), (520, 226)]:
            out.append('<circle cx="%d" cy="%d" r="1.8" fill="#f3ecd0" stroke="none"/>' % p)
    # the water, the far shore and its reeds
    out.append('<path d="M478 262q40-8 74-2t74-4v78h-148z" fill="%s" stroke="none"/>' % (
        '#6c7ea0' if dusk else '#22345a'))
    out.append('<path d="M478 262q26-12 52-6l20-10 20 8 24-6 32 10v6h-148z" fill="%s" stroke="none"/>' % (
        '#4b4a66' if dusk else '#17213d'))
    out.append('<path d="M490 290h30M540 302h40M500 318h26M588 290h24" stroke="%s" stroke-width="2" '
               'opacity=".8"/>' % ('#f3d2a8' if dusk else '#7f96c0'))
    # the pier: planks out over the water to the ferry's empty berth, its mooring post and lamp
    out.append('<path d="M478 316l60-26h88v14l-72 30h-76z" fill="#5a4a3e"/>')
    out.append('<path d="M500 320l50-22M524 328l48-22M560 330l48-20" stroke="#3a3029" stroke-width="2"/>')
    out.append('<path d="M574 296v-40h14v40z" fill="#6b5645"/><path d="M570 256h22v-6h-22z" fill="#4a3c31"/>')
    out.append('<path d="M588 270q18 8 18 30" fill="none" stroke="#c9b48a" stroke-width="3"/>')
    out.append('<path d="M520 300v-92" stroke-width="5"/><path d="M520 300v-92" stroke="#6a6e84" stroke-width="2"/>')
    out.append('<path d="M508 208h24l-4-18h-16z" fill="#ffd98a"/><circle cx="520" cy="200" r="22" fill="#ffd98a" '
               'stroke="none" opacity=".22"/>')
    out.append('<path d="M534 300q12 20 40 18" fill="none" stroke="#ffd98a" stroke-width="2" opacity=".5"/>')
    # the frame: four panes and a deep sill
    out.append('<path d="M552 154v180M478 244h148" stroke-width="8"/>')
    out.append('<path d="M552 154v180M478 244h148" stroke="#7a5a3e" stroke-width="4"/>')
    out.append('<path d="M478 154h148v180h-148z" fill="none" stroke-width="4"/>')
    out.append('<path d="M456 342h192v16h-192z" fill="#6b5038"/><path d="M456 342h192" stroke="#8f6d4c" '
               'stroke-width="3"/>')
    return '<g transform="translate(16 30)">%s</g>' % ''.join(out)


CUBBY_X = [12, 98, 184]
CUBBY_Y = [146, 274, 402]
# what belongs in each cubby, as its tag shows it, and whether it is there
CUBBIES = [
    ('lantern', True), ('ball', True), ('boot', True),
    ('bottle', True), ('clock', True), ('umbrella', False),
    ('bag', True), ('doll', True), ('blank', False),
]


def item(kind, cx, cy, s):
    """A thing at a cubby's floor (cx, cy): drawn small for a tag (s < .5) or full size inside."""
    if kind == 'lantern':
        return lantern(cx, cy, s)
    if kind == 'ball':
        return ball(cx, cy, s * 1.1)
    if kind == 'bottle':
        return bottle(cx, cy, s * 0.95)
    if kind == 'boot':
        return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx, cy, s * 1.1, boot(-22, 0))
    if kind == 'clock':
        return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx, cy, s * 1.1, clock(0, -22))
    if kind == 'umbrella':
        return umbrella_red(cx, cy - 46 * s, s * 0.42)
    if kind == 'bag':
        return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx, cy, s, bag(0, -8))
    if kind == 'doll':
        return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx, cy, s * 1.1, doll(0, 0))
    return ''


def shelf():
    out = ['<path d="M2 134h280v402h-280z" fill="#5a4331"/>',
           '<path d="M2 134h280v12h-280z" fill="#7a5a3e"/>']
    for r, y in enumerate(CUBBY_Y):
        for c, x in enumerate(CUBBY_X):
            out.append('<path d="M%d %dh80v84h-80z" fill="#2a2420"/>' % (x, y))
            out.append('<path d="M%d %dh80l-10 10h-60v74l-10 0z" fill="#1f1a18" stroke="none"/>' % (x, y))
    for y in CUBBY_Y:
        out.append('<path d="M2 %dh280v12h-280z" fill="#7a5a3e"/>' % (y + 84))
        out.append('<path d="M4 %dh276" stroke="#9a7a56" stroke-width="2"/>' % (y + 86))
    out.append('<path d="M2 134h280v402h-280z" fill="none" stroke-width="4"/>')
    out.append('<path d="M12 536v24M272 536v24" stroke-width="8"/>')
    return ''.join(out)


def cubby_things():
    out = []
    for i, (kind, there) in enumerate(CUBBIES):
        x, y = CUBBY_X[i % 3], CUBBY_Y[i // 3]
        if there:
            out.append(item(kind, x + 40, y + 82, 1.0))
    return ''.join(out)


def tag_umbrella(x, y):
    """The tag's picture of the red umbrella, drawn plain and as big as the tag
    allows: a wide red canopy on its shaft, and the yellow duck's head with its
    orange bill for the handle. (x, y) is the tag's centre."""
    return ('<path d="M%g %gv-4" stroke-width="3"/>' % (x, y - 16) +
            '<path d="M%g %gv17" stroke-width="3.5"/>' % (x, y - 2) +
            '<path d="M%g %gq30-30 60 0q-7.5-5-15 0-7.5-5-15 0-7.5-5-15 0-7.5-5-15 0z" fill="#c0453c" '
            'stroke-width="2.5"/>' % (x - 30, y - 1) +
            '<path d="M%g %gq8-7 16-9" fill="none" stroke="#e8877a" stroke-width="2.5"/>' % (x - 18, y - 7) +
            '<circle cx="%g" cy="%g" r="7" fill="#f0c24a" stroke-width="2.5"/>' % (x + 1, y + 13) +
            '<path d="M%g %gl11 2-11 5z" fill="#e0803a" stroke-width="2"/>' % (x + 6, y + 10) +
            '<circle cx="%g" cy="%g" r="1.8" fill="#211d33" stroke="none"/>' % (x + 3, y + 11))


def tags():
    """The paper tag on each cubby's front edge, with a picture of what belongs there."""
    out = []
    for i, (kind, _) in enumerate(CUBBIES):
        x, y = CUBBY_X[i % 3], CUBBY_Y[i // 3]
        ty = y + 88
        out.append('<path d="M%d %dh76v42h-76z" fill="#f3e9d2" stroke-width="2.5"/>' % (x + 2, ty))
        out.append('<circle cx="%d" cy="%d" r="2.5" fill="#b98a4a" stroke-width="1.5"/><circle cx="%d" cy="%d" '
                   'r="2.5" fill="#b98a4a" stroke-width="1.5"/>' % (x + 7, ty + 5, x + 73, ty + 5))
        if kind == 'umbrella':
            out.append(tag_umbrella(x + 40, ty + 21))
        elif kind != 'blank':
            out.append(item(kind, x + 40, ty + 39, 0.48))
    return ''.join(out)


def floor():
    out = ['<path d="M-100 640h840v630h-840z" fill="#3a3430" stroke="none"/>']
    rnd = random.Random(7)
    ys = [640, 672, 712, 764, 834, 930, 1060, 1270]
    for r in range(len(ys) - 1):
        y, nxt = ys[r], ys[r + 1]
        x = -100 - r * 36
        while x < 740:
            w = 110 + r * 34 + rnd.randint(-10, 20)
            tone = rnd.choice(['#3e3733', '#3a332f', '#433b35', '#37302d'])
            out.append('<path d="M%d %dh%dv%dh-%dz" fill="%s" stroke="#262120" stroke-width="2.5"/>' % (
                x, y, w, nxt - y, w, tone))
            x += w
    out.append('<path d="M-100 640h840" stroke-width="3"/>')
    # a wet footprint trail of suckers from the counter to the door, and a puddle by it
    for i in range(6):
        out.append('<circle cx="%d" cy="%d" r="%d" fill="#4c5660" stroke="none" opacity=".6"/>' % (
            560 - i * 18, 760 + (i % 2) * 14, 6 - i % 2))
    return ''.join(out)


def counter():
    out = ['<ellipse cx="470" cy="708" rx="220" ry="14" fill="#211d33" stroke="none" opacity=".45"/>',
           '<path d="M290 574h360v132h-360z" fill="#6b5038"/>',
           '<path d="M590 574h60v132h-60z" fill="#5a4331" stroke="none"/>',
           '<path d="M306 592h130v98h-130zM452 592h130v98h-130z" fill="#5f4733"/>',
           '<path d="M312 600h118M458 600h118" stroke="#8a6a4c" stroke-width="2"/>',
           '<path d="M290 574h360v132h-360z" fill="none"/>',
           '<path d="M280 556h380v20h-380z" fill="#8f6d4c"/><path d="M284 560h372" stroke="#b08a62" '
           'stroke-width="3"/>',
           # a brass plate on the front: 'lost property' drawn as a small umbrella and a key
           '<path d="M400 620h82v44h-82z" fill="#b98a4a"/><path d="M404 624h74v36h-74z" fill="none" '
           'stroke="#8a6430" stroke-width="2"/>',
           '<path d="M420 650v-16q12-12 24 0M432 634v22q0 4 4 4" fill="none" stroke="#5a3f1e" stroke-width="3"/>',
           '<circle cx="460" cy="642" r="6" fill="none" stroke="#5a3f1e" stroke-width="3"/>'
           '<path d="M464 646l10 10M470 652l-4 4" stroke="#5a3f1e" stroke-width="3"/>']
    return ''.join(out)


def desk():
    """What stands on the counter: the bell, the open ledger, the ink pad."""
    return ''.join([
        # the ledger, open, its columns ruled
        '<path d="M330 554l8-26h72l4 26z" fill="#efe3c4"/><path d="M414 554l4-26h72l8 26z" fill="#e6d8b6"/>',
        '<path d="M344 536h60M342 544h64M424 536h60M426 544h62" stroke="#9a8a6c" stroke-width="2"/>',
        '<path d="M372 530v24M456 530v24" stroke="#c07a6a" stroke-width="1.5"/>',
        '<path d="M326 556h176" stroke="#6b4a34" stroke-width="5"/>',
        # the ink pad and its round stamp
        '<path d="M528 544h48v12h-48z" fill="#3a3140"/><path d="M532 544h40" stroke="#211d33" stroke-width="4"/>',
        # the brass bell, at the near end of the counter
        '<ellipse cx="304" cy="556" rx="22" ry="5" fill="#7a5a2e"/><path d="M286 554q0-26 18-26t18 26z" '
        'fill="#d8a95a"/><path d="M304 528v-6" stroke-width="4"/><circle cx="304" cy="520" r="4" fill="#d8a95a"/>',
        '<path d="M294 546q2-10 8-14" fill="none" stroke="#f3d9a0" stroke-width="3"/>',
    ])


def lamp():
    return ('<path d="M470 -40v120" stroke-width="3"/>'
            '<path d="M442 110q28-40 56 0z" fill="#4d6a5a"/><path d="M448 110h44" stroke-width="3"/>'
            '<ellipse cx="470" cy="114" rx="12" ry="6" fill="#ffe6a0"/>')


def glow():
    return ('<ellipse cx="470" cy="420" rx="320" ry="340" fill="url(#lamp)" stroke="none"/>'
            '<ellipse cx="200" cy="720" rx="240" ry="120" fill="url(#lamp)" stroke="none" opacity=".6"/>')


def near():
    out = []
    # a stool in front of the counter, and a crate of new arrivals in the near left corner
    out.append('<ellipse cx="560" cy="820" rx="60" ry="9" fill="#211d33" stroke="none" opacity=".45"/>')
    out.append('<path d="M522 744l-10 74M598 744l10 74M530 790h60" stroke-width="9"/>')
    out.append('<path d="M522 744l-10 74M598 744l10 74M530 790h60" stroke="#7a5a3e" stroke-width="4"/>')
    out.append('<ellipse cx="560" cy="742" rx="50" ry="12" fill="#8f6d4c"/>')
    out.append('<ellipse cx="-20" cy="1000" rx="120" ry="14" fill="#211d33" stroke="none" opacity=".4"/>')
    out.append('<path d="M-100 870h170v130h-170z" fill="#6b5038"/><path d="M-100 906h170M-100 950h170" '
               'stroke="#4a3828" stroke-width="3"/>')
    out.append('<path d="M-60 870q10-30 40-30t30 30" fill="#8a9aa6"/><path d="M20 870l10-40 20 4-6 36z" '
               'fill="#c9a46a"/>')
    return ''.join(out)


def office():
    defs = ('  <radialGradient id="lamp"><stop stop-color="#ffd98a" stop-opacity=".34"/>'
            '<stop offset=".6" stop-color="#ffc66b" stop-opacity=".10"/><stop offset="1" stop-color="#ffc66b" '
            'stop-opacity="0"/></radialGradient>\n'
            '  <linearGradient id="skyn" x1="0" y1="1" x2="0" y2="0"><stop stop-color="#1e2a4f"/>'
            '<stop offset="1" stop-color="#33466e"/></linearGradient>\n'
            '  <linearGradient id="skyd" x1="0" y1="1" x2="0" y2="0"><stop stop-color="#d89a72"/>'
            '<stop offset="1" stop-color="#5c6f96"/></linearGradient>')
    body = ''.join([
        piece('octopus_wall', wall()),
        piece('octopus_window', window()),
        piece('octopus_window_dusk', window(dusk=True), hidden=True),
        piece('octopus_shelf', shelf()),
        piece('octopus_things', cubby_things()),
        piece('octopus_tags', tags()),
        piece('octopus_floor', floor()),
        piece('octopus_lamp', lamp()),
        piece('octopus_counter', counter()),
        piece('octopus_desk', desk()),
        piece('octopus_glow', glow()),
        piece('octopus_near', near()),
    ])
    return HEAD % ('Stage 19: the lost-property office on the pier, at night. Written by draw.py.', defs, body)


# ------------------------------------------------------------------ the octopus

SKIN, SHADE, SUCK = '#9a6f8e', '#7a5370', '#e9cfc0'


def arm(points, width=22):
    """One arm, a smooth tapering tube through the points, with suckers along it."""
    path = 'M%g %g' % points[0]
    for (ax, ay), (bx, by) in zip(points[1::2], points[2::2]):
        path += 'Q%g %g %g %g' % (ax, ay, bx, by)
    out = ['<path d="%s" fill="none" stroke-width="%g"/>' % (path, width + 6),
           '<path d="%s" fill="none" stroke="%s" stroke-width="%g"/>' % (path, SKIN, width),
           '<path d="%s" fill="none" stroke="%s" stroke-width="%g" opacity=".7" transform="translate(2 3)"/>' % (
               path, SHADE, width * 0.35)]
    # suckers: small pale rings along the curve, smaller towards the tip
    pts = []
    for (sx, sy), (ax, ay), (bx, by) in zip(points[0::2], points[1::2], points[2::2]):
        for k in range(1, 5):
            t = k / 5
            pts.append(((1 - t) ** 2 * sx + 2 * t * (1 - t) * ax + t * t * bx,
                        (1 - t) ** 2 * sy + 2 * t * (1 - t) * ay + t * t * by))
    for i, (px, py) in enumerate(pts):
        r = max(2.2, 5.5 - i * 0.4)
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke-width="1.5"/>' % (px, py + 3, r, SUCK))
    return ''.join(out)


def tip_curl(x, y, d=1):
    """The raised tip, leaning up and to the side and curled over at its end."""
    path = 'M%g %gq%g -28 %g -34q%g -4 %g 10q0 12 %g 8' % (x, y, 4 * d, 24 * d, 16 * d, 16 * d, -12 * d)
    return ('<path d="%s" fill="none" stroke-width="18"/>' % path +
            '<path d="%s" fill="none" stroke="%s" stroke-width="12"/>' % (path, SKIN) +
            '<circle cx="%g" cy="%g" r="3" fill="%s" stroke-width="1.5"/>' % (x + 10 * d, y - 22, SUCK))


def head(cx, cy, s=1.0):
    """The mantle: a tin dome with a rivet band, the clerk's green visor and the patch on its brow."""
    return ('<g transform="translate(%g %g) scale(%g)">' % (cx, cy, s) +
            '<ellipse cx="0" cy="110" rx="70" ry="12" fill="#211d33" stroke="none" opacity="0"/>'
            '<path d="M-82 40q-10-150 82-150t82 150q-20 50-82 50t-82-50z" fill="%s"/>' % SKIN +
            '<path d="M30 -100q56 40 52 140-14 36-50 46 40-70-2-186z" fill="%s" stroke="none"/>' % SHADE +
            '<path d="M-46 -84q-20 30-20 64" fill="none" stroke="#c79bb8" stroke-width="8" opacity=".8"/>'
            '<path d="M-84 30q84 30 168 0" fill="none" stroke-width="14"/>'
            '<path d="M-84 30q84 30 168 0" fill="none" stroke="#b98a4a" stroke-width="8"/>' +
            ''.join('<circle cx="%d" cy="%d" r="3" fill="#e0b870" stroke-width="1.5"/>' % (
                x, 30 + 28 * (1 - (x / 84) ** 2) * 0.55) for x in (-64, -32, 0, 32, 64)) +
            # the visor
            '<path d="M-76 -36q76-26 152 0l12 22q-88-20-176 0z" fill="#4f8a66"/>'
            '<path d="M-76 -36q76-26 152 0" fill="none" stroke="#7fb48e" stroke-width="3"/>'
            '<g transform="translate(-30 -66) rotate(-12)">%s</g>' % PATCH +
            '</g>')


def eyes(cx, cy, s=1.0, look=(0, 0), shut=False):
    out = ['<g transform="translate(%g %g) scale(%g)">' % (cx, cy, s)]
    for ex in (-30, 30):
        if shut:
            out.append('<path d="M%d 6q14 10 28 0" fill="none" stroke-width="4"/>' % (ex - 14))
        else:
            out.append('<ellipse cx="%d" cy="4" rx="18" ry="20" fill="#f3ecd8"/>' % ex)
            out.append('<ellipse cx="%g" cy="%g" rx="8" ry="10" fill="#211d33" stroke="none"/>' % (
                ex + look[0], 6 + look[1]))
            out.append('<circle cx="%g" cy="%g" r="3" fill="#ffffff" stroke="none"/>' % (ex + look[0] - 3,
                                                                                      look[1]))
            out.append('<path d="M%d -12q18-10 36 0" fill="none" stroke="#b98a4a" stroke-width="4"/>' % (ex - 18))
    out.append('<path d="M-10 36q10 8 20 0" fill="none" stroke-width="3"/>')
    out.append('<ellipse cx="-52" cy="30" rx="10" ry="6" fill="#d98a9a" stroke="none" opacity=".5"/>'
               '<ellipse cx="52" cy="30" rx="10" ry="6" fill="#d98a9a" stroke="none" opacity=".5"/>')
    out.append('</g>')
    return ''.join(out)


# The standing clerk behind the counter: head at (440, 330).
HX, HY = 420, 330

STAND_ARMS = {
    # arm name: points (root first); the thing in its tip is drawn in stand_arms
    'umbrella': [(386, 420), (320, 440), (266, 402)],
    'teapot': [(380, 436), (300, 500), (226, 498)],
    'hat': [(388, 360), (340, 270), (372, 206)],
    'book': [(392, 444), (372, 494), (348, 496)],
    'scarf': [(436, 448), (462, 476), (478, 436)],
    'glove': [(448, 448), (500, 520), (532, 532)],
    'black': [(462, 436), (600, 476), (580, 392)],
    'free': [(462, 414), (570, 420), (560, 330)],
}


def stand_arms(held=True):
    out = []
    for name, pts in STAND_ARMS.items():
        if name == 'free':
            continue
        out.append(arm(pts))
    if held:
        out.append(teapot(208, 500, 0.9))
        out.append(top_hat(372, 212, 0.9))
        out.append(book(342, 494, 0.9, -6))
        out.append(scarf(480, 426, 0.62))
        out.append(glove(538, 520, 0.9, 16))
        out.append(umbrella_black(580, 374, 1.1))
    return ''.join(out)


def reaching_tip(points, width=22):
    """The free arm's last stretch: a tube thinning along the points to a fine
    tip, with the smallest flick of a curl at its very end."""
    out = []
    n = len(points) - 1
    for i, ((ax, ay), (bx, by)) in enumerate(zip(points, points[1:])):
        w = width - (width - 8) * (i + 1) / n
        seg = 'M%g %gL%g %g' % (ax, ay, bx, by)
        out.append('<path d="%s" fill="none" stroke-width="%g"/>' % (seg, w + 6))
    for i, ((ax, ay), (bx, by)) in enumerate(zip(points, points[1:])):
        w = width - (width - 8) * (i + 1) / n
        seg = 'M%g %gL%g %g' % (ax, ay, bx, by)
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%g"/>' % (seg, SKIN, w))
    tx, ty = points[-1]
    curl = 'M%g %gq6 0 8 -5' % (tx, ty)
    out.append('<path d="%s" fill="none" stroke-width="12"/>' % curl)
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="6"/>' % (curl, SKIN))
    for i, (px, py) in enumerate(points[1:-1]):
        out.append('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke-width="1.5"/>' % (
            px + 1, py + 6, max(2.2, 4.2 - i * 0.5), SUCK))
    return ''.join(out)


# The free arm: out from under the head, up past the window's frame, and its
# tip reaching in across the pane towards the ferry's empty berth.
FREE_REACH = [(462, 414), (528, 418), (532, 360)]
FREE_TIP = [(532, 360), (536, 334), (546, 318), (558, 308), (572, 302), (584, 300)]


def free_arm():
    return arm(FREE_REACH) + reaching_tip(FREE_TIP)


def umbrella_arm():
    # the red umbrella held up on the left, over the arm that holds it
    return umbrella_red(262, 400, 1.0)


def sitting_arms():
    """Sitting low behind the counter: two arm tips on the counter, one with a pen."""
    return (arm([(376, 540), (340, 560), (324, 548)], 18) + arm([(464, 540), (510, 556), (528, 544)], 18) +
            '<path d="M320 548l-16-34" stroke-width="7"/><path d="M320 548l-16-34" stroke="#a8463f" '
            'stroke-width="3"/>')


# The clerk out on its rounds: standing on its own arms, as on feet (x is its centre, y the floor).

def walker(x, y, holding):
    out = ['<ellipse cx="%g" cy="%g" rx="96" ry="12" fill="#211d33" stroke="none" opacity=".45"/>' % (x, y)]
    for dx, bend in [(-70, -30), (-36, -12), (36, 12), (70, 30)]:
        out.append(arm([(x + dx * 0.4, y - 130), (x + dx * 0.9, y - 60), (x + dx + bend, y - 6)], 20))
    return ''.join(out)


def walker_hands(x, y, holding):
    """The arms raised on its rounds: what it holds out, a satchel, and the free arm up."""
    out = []
    # the free arm, up and curled at the tip
    out.append(arm([(x + 50, y - 170), (x + 110, y - 200), (x + 104, y - 260)], 20) + tip_curl(x + 104, y - 262))
    if holding == 'bundle':
        out.append(arm([(x - 50, y - 160), (x - 110, y - 170), (x - 116, y - 220)], 20))
        out.append(scarf(x - 116, y - 236, 0.6))
        out.append(arm([(x - 40, y - 140), (x - 100, y - 110), (x - 120, y - 130)], 20))
        out.append(book(x - 124, y - 130, 0.8, -10))
        out.append(arm([(x + 40, y - 140), (x + 90, y - 110), (x + 110, y - 130)], 20))
        out.append(teapot(x + 116, y - 112, 0.7))
    elif holding == 'scarf':
        out.append(arm([(x - 50, y - 170), (x - 120, y - 190), (x - 160, y - 240)], 20))
        out.append(scarf(x - 164, y - 252, 0.7))
        out.append(arm([(x - 40, y - 140), (x - 90, y - 110), (x - 100, y - 128)], 20))
        out.append(book(x - 102, y - 126, 0.8, -10))
    else:
        out.append(arm([(x + 40, y - 160), (x + 110, y - 170), (x + 150, y - 200)], 20))
        out.append(book(x + 160, y - 204, 1.0, 6))
        out.append(arm([(x - 40, y - 140), (x - 90, y - 110), (x - 100, y - 128)], 20))
        out.append(teapot(x - 104, y - 110, 0.7))
    return ''.join(out)


def octopus():
    body = ''.join([
        # sitting, part 1 and the start of part 2
        piece('octopus_sit_arms', sitting_arms()),
        piece('octopus_sit_head', head(HX, 470, 0.9)),
        piece('octopus_sit_eyes', eyes(HX, 478, 0.9, (0, 2))),
        piece('octopus_sit_eyes_shut', eyes(HX, 478, 0.9, shut=True), hidden=True),
        piece('octopus_sit_eyes_worry', eyes(HX, 478, 0.9, (-6, 6))),
        # standing, its arms out
        piece('octopus_stand_arms', stand_arms()),
        piece('octopus_stand_arms_bare', stand_arms(held=False), hidden=True),
        piece('octopus_umbrella', umbrella_arm()),
        piece('octopus_free_arm', free_arm()),
        piece('octopus_stand_head', head(HX, HY)),
        piece('octopus_stand_eyes', eyes(HX, HY + 8, 1.0, (-4, 4))),
        piece('octopus_stand_eyes_up', eyes(HX, HY + 8, 1.0, (8, -6)), hidden=True),
        piece('octopus_stand_eyes_shut', eyes(HX, HY + 8, 1.0, shut=True), hidden=True),
        # on its rounds: in the office, at the shop, at the hospital
        piece('octopus_walk_office_legs', walker(470, 800, 'bundle')),
        piece('octopus_walk_office_hands', walker_hands(470, 800, 'bundle')),
        piece('octopus_walk_office_head', head(470, 560, 0.85)),
        piece('octopus_walk_office_eyes', eyes(470, 566, 0.85, (-4, 2))),
        piece('octopus_walk_shop_legs', walker(490, 820, 'scarf')),
        piece('octopus_walk_shop_hands', walker_hands(490, 820, 'scarf')),
        piece('octopus_walk_shop_head', head(490, 580, 0.85)),
        piece('octopus_walk_shop_eyes', eyes(490, 586, 0.85, (-8, 2))),
        piece('octopus_walk_ward_legs', walker(150, 830, 'book')),
        piece('octopus_walk_ward_hands', walker_hands(150, 830, 'book')),
        piece('octopus_walk_ward_head', head(150, 590, 0.85)),
        piece('octopus_walk_ward_eyes', eyes(150, 596, 0.85, (8, -2))),
        piece('octopus_walk_eyes_shut_office', eyes(470, 566, 0.85, shut=True), hidden=True),
        piece('octopus_walk_eyes_shut_shop', eyes(490, 586, 0.85, shut=True), hidden=True),
        piece('octopus_walk_eyes_shut_ward', eyes(150, 596, 0.85, shut=True), hidden=True),
    ])
    return HEAD % ('Stage 19: the tin octopus who keeps the lost property. Written by draw.py.', '', body)


if __name__ == '__main__':
    for name, text in (('office.svg', office()), ('octopus.svg', octopus())):
        with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
            f.write(text)
