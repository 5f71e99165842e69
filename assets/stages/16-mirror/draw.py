#!/usr/bin/env python3
"""Writes stage 16's two drawings: the fitting room at the back of the
tailor's shop at night (fitting.svg) and the standing mirror that lives in it,
with what its glass shows (mirror.svg).

Everything is drawn where it stands in the room, so that a clip placing a
piece at 0, 0 shows it in place. The glass seen close (question 2) is the
same drawing again under one transform, so that it stays crisp. Run it again
after an edit:

    python3 assets/stages/16-mirror/draw.py
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -150 840 1420" width="840" height="1420">
<!-- %s -->
<defs>
  <filter id="hand" x="-20%%" y="-20%%" width="140%%" height="140%%"><feTurbulence baseFrequency=".03" numOctaves="2" seed="16"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" yChannelSelector="G"/></filter>
%s
</defs>
<g stroke="#211d33" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
%s</g>
</svg>
'''

# The whale ferry as the town drew it on its calendars: a round head with its eye and smile, its spout, the
# tail raised in two flukes; 55 wide, about (5, -4).
WHALE = ('<path d="M-8-12v-9M-8-20q-3-4-8-2M-8-20q3-4 8-2" fill="none" stroke="#6f9fd8" stroke-width="3.2"/>'
         '<path d="M-22 3C-22-8-11-12 0-12C10-12 15-8 17-4L20-10C16-12 13-15 11-19C16-18 20-16 22-13C24-16 28-18 '
         '33-19C31-15 28-12 24-10L22-2C18 8 0 11-12 10C-18 9-22 7-22 3Z" fill="#4a5a8a" stroke-width="3.2"/>'
         '<path d="M13-17q4 1 8 4M31-17q-4 1-7 5" fill="none" stroke="#8ea3cc" stroke-width="2.4"/>'
         '<path d="M-20 5q14 7 34-3" fill="none" stroke="#9fb4d8" stroke-width="3"/>'
         '<circle cx="-13" cy="-3" r="2.6" fill="#211d33" stroke="none"/>'
         '<path d="M-21 2q5 3 10 1" fill="none" stroke-width="2.2"/>')

# The glass of the mirror: an arch on two straight sides.
GLASS = 'M365 700V300A105 105 0 0 1 575 300V700z'
# The close view of question 2: the glass's centre line moves to the middle of the screen.
CU = 'translate(320 200) scale(2.2) translate(-470 -160)'


def piece(name, body, hidden=False, extra=''):
    return '<g id="%s" class="piece" filter="url(#hand)"%s%s>\n%s\n</g>\n' % (
        name, ' display="none"' if hidden else '', extra, body)


def soft(name, body, hidden=False):
    """A piece without the wobble: light, haze and glints."""
    return '<g id="%s" class="piece"%s>\n%s\n</g>\n' % (name, ' display="none"' if hidden else '', body)


def cu(body):
    return '<g transform="%s">%s</g>' % (CU, body)


# ---------------------------------------------------------------- the room

def wall():
    rnd = random.Random(16)
    out = ['<path d="M-100 -150h840v860h-840z" fill="#3d3050" stroke="none"/>']
    # faded stripes, each with a row of small sprigs
    for i, x in enumerate(range(-100, 740, 36)):
        out.append('<path d="M%d 90v480" stroke="#46385a" stroke-width="14" opacity=".9"/>' % (x + 18))
        for y in range(120 + (i % 2) * 30, 560, 60):
            out.append('<path d="M%d %dq-5-6 0-12q5 6 0 12z" fill="#5a4a6c" stroke="none"/>' % (x + 18, y))
    # water stains where the roof has let the rain in
    for x, y, r in [(330, 120, 60), (-40, 420, 80), (700, 200, 70)]:
        out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#33284a" stroke="none" opacity=".55"/>' % (
            x, y, r, r * 0.7))
    # the ceiling and its cornice
    out.append('<path d="M-100 -150h840v230h-840z" fill="#2a2138" stroke="none"/>')
    out.append('<path d="M-100 80h840v14h-840z" fill="#5a4658"/><path d="M-100 94h840v8h-840z" fill="#3a2c40"/>')
    out.append('<path d="M-100 84h840" stroke="#7a6274" stroke-width="2"/>')
    for x in range(-90, 740, 28):
        out.append('<path d="M%d 94v8" stroke-width="2" opacity=".6"/>' % x)
    # a beam across the ceiling
    out.append('<path d="M-100 -40h840v44h-840z" fill="#3a2a30"/>')
    out.append('<path d="M-100 -34h840" stroke="#5a4248" stroke-width="3"/>')
    # the wainscot: dark panels with a rail
    out.append('<path d="M-100 560h840v150h-840z" fill="#3a2a2e"/>')
    out.append('<path d="M-100 560h840v12h-840z" fill="#5a4040"/><path d="M-100 562h840" stroke="#7a5a52" '
               'stroke-width="2"/>')
    for x in range(-90, 740, 90):
        out.append('<path d="M%d 590h70v96h-70z" fill="#33252a" stroke="#2a1e22" stroke-width="2.5"/>' % x)
        out.append('<path d="M%d 592h66" stroke="#4e3a3c" stroke-width="2"/>' % (x + 2))
    # dust along the rail
    for _ in range(40):
        x = rnd.uniform(-100, 740)
        out.append('<path d="M%.0f 559h%.0f" stroke="#8a7a86" stroke-width="2" opacity=".5"/>' % (
            x, rnd.uniform(4, 14)))
    return ''.join(out)


def floor():
    out = ['<path d="M-100 700h840v570h-840z" fill="#4a3a38" stroke="none"/>',
           '<path d="M-100 700h840" stroke-width="4"/>']
    # boards running towards us
    for i in range(-6, 14):
        x0 = 320 + i * 48
        x1 = 320 + i * 150
        out.append('<path d="M%d 700L%d 1270" stroke="#33282a" stroke-width="3"/>' % (x0, x1))
    for y in (760, 860, 1000, 1160):
        out.append('<path d="M-100 %dh840" stroke="#3c2e2e" stroke-width="2" opacity=".6"/>' % y)
    # dust lies grey on the boards, except where the protagonist has walked
    rnd = random.Random(61)
    for _ in range(90):
        x, y = rnd.uniform(-100, 740), rnd.uniform(705, 1000)
        out.append('<ellipse cx="%.0f" cy="%.0f" rx="%.1f" ry="1.6" fill="#8c7f86" stroke="none" opacity=".35"/>' % (
            x, y, rnd.uniform(2, 7)))
    out.append('<path d="M-100 900q420-40 840 0v370h-840z" fill="#211d33" stroke="none" opacity=".35"/>')
    return ''.join(out)


def window():
    out = []
    out.append('<path d="M14 446V250A76 76 0 0 1 166 250V446z" fill="#211d33"/>')
    out.append('<path d="M22 440V250A68 68 0 0 1 158 250V440z" fill="#45598a" stroke="none"/>')
    out.append('<path d="M22 330h136v110h-136z" fill="#52689a" stroke="none" opacity=".6"/>')
    out.append('<circle cx="118" cy="236" r="20" fill="#f3ecd0" stroke="none"/>'
               '<circle cx="112" cy="232" r="4" fill="#ddd3b0" stroke="none"/>'
               '<circle cx="124" cy="244" r="3" fill="#ddd3b0" stroke="none"/>')
    for x, y in [(50, 300), (140, 290), (72, 214), (96, 268)]:
        out.append('<circle cx="%d" cy="%d" r="1.7" fill="#f3ecd0" stroke="none"/>' % (x, y))
    # the marsh and a roof or two across it
    out.append('<path d="M22 400q40-8 70-2t66-4v46h-136z" fill="#2b3658" stroke="none"/>')
    out.append('<path d="M30 402v-22h14l6-10 6 10h10v22M110 398v-30l10-10 10 10v30" fill="#1e2440" '
               'stroke="#1e2440" stroke-width="2"/>')
    out.append('<path d="M30 420h30M90 426h40M50 432h24" stroke="#8ea3cc" stroke-width="2" opacity=".7"/>')
    # glazing bars and frame
    out.append('<path d="M90 184V440M22 330h136" stroke-width="8"/>')
    out.append('<path d="M90 184V440M22 330h136" stroke="#6a5a64" stroke-width="4"/>')
    out.append('<path d="M14 446V250A76 76 0 0 1 166 250V446z" fill="none" stroke-width="5"/>')
    out.append('<path d="M4 446h172v14h-172z" fill="#5a4040"/><path d="M4 448h172" stroke="#7a5a52" '
               'stroke-width="2"/>')
    return ''.join(out)


def cobweb():
    # spun across the window's upper left, from the jamb to the arch, where nobody has dusted for years
    hub = (58, 262)
    anchors = [(20, 340), (18, 300), (22, 258), (34, 222), (56, 196), (84, 180), (104, 204), (100, 240),
               (90, 290), (62, 330)]
    out = ['<g stroke="#e6e2ee" fill="none" stroke-linecap="round">']
    for ax, ay in anchors:
        out.append('<path d="M%d %dL%d %d" stroke-width="2"/>' % (hub[0], hub[1], ax, ay))
    for k in range(1, 6):
        pts = []
        for ax, ay in anchors + anchors[:1]:
            t = k / 6.0
            pts.append((hub[0] + (ax - hub[0]) * t, hub[1] + (ay - hub[1]) * t))
        d = 'M%.1f %.1f' % pts[0]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            # each thread sags a little towards the hub
            d += 'Q%.1f %.1f %.1f %.1f' % (mx + (hub[0] - mx) * 0.12, my + (hub[1] - my) * 0.12, x1, y1)
        out.append('<path d="%s" stroke-width="1.6" opacity=".9"/>' % d)
    out.append('</g>')
    # a stray strand down to the sill, and a dead leaf caught in it
    out.append('<path d="M62 330q4 50 -4 110" stroke="#e6e2ee" stroke-width="1.4" fill="none" opacity=".8"/>')
    out.append('<path d="M74 284q8-6 14 2q-6 8-14-2z" fill="#8a6a3e" stroke-width="1.5"/>')
    return ''.join(out)


def ghost():
    # the square where the calendar hung: the wallpaper under it kept from the dust and the light, so it
    # shows pale and clean, its stripes still bright; and the nail
    out = ['<clipPath id="ghostclip"><path d="M196 214h76v92h-76z"/></clipPath>',
           '<path d="M196 214h76v92h-76z" fill="#a79cb4" stroke="none"/>',
           '<g clip-path="url(#ghostclip)">']
    for x in range(-100, 740, 36):
        if 180 < x + 18 < 290:
            out.append('<path d="M%d 200v120" stroke="#b7adc2" stroke-width="14"/>' % (x + 18))
    out.append('</g>')
    out.append('<path d="M196 214h76v92h-76z" fill="none" stroke="#c6bcd0" stroke-width="2"/>')
    out.append('<path d="M198 304h72M270 216v88" stroke="#6a5a7a" stroke-width="2" opacity=".7"/>')
    out.append('<circle cx="234" cy="206" r="4" fill="#9a8a7a" stroke-width="2"/>')
    out.append('<path d="M234 206l-3 8" stroke="#211d33" stroke-width="1.5" opacity=".5"/>')
    return ''.join(out)


def table():
    out = []
    out.append('<ellipse cx="60" cy="704" rx="150" ry="10" fill="#211d33" stroke="none" opacity=".45"/>')
    out.append('<path d="M-60 520v178M176 520v178M-40 520v170M156 520v170" stroke-width="12"/>')
    out.append('<path d="M-60 520v178M176 520v178" stroke="#6b4a36" stroke-width="7"/>')
    out.append('<path d="M-72 500h260v22h-260z" fill="#7a5238"/><path d="M-72 500h260" stroke="#a77a52" '
               'stroke-width="2"/><path d="M-72 522h260v8h-260z" fill="#4e3428"/>')
    out.append('<path d="M-60 608h236" stroke-width="8"/><path d="M-60 608h236" stroke="#5a3e2e" stroke-width="4"/>')
    # a bolt of cloth on the stretcher
    out.append('<path d="M-40 592h120v16h-120z" fill="#6b7fa0"/><ellipse cx="80" cy="600" rx="6" ry="8" '
               'fill="#8ea0bc"/>')
    # the spool tin, open, its spools
    out.append('<path d="M-30 500v-22h70v22z" fill="#8a9aa6"/><path d="M-34 478h78v-6h-78z" fill="#a8b6c0"/>')
    for i, c in enumerate(['#a8463f', '#f3e9d2', '#7fd6c8', '#d9b45a']):
        x = -24 + i * 16
        out.append('<path d="M%d 478v-14h12v14z" fill="%s" stroke-width="2"/>' % (x, c))
        out.append('<path d="M%d 464h16M%d 478h16" stroke-width="2.5"/>' % (x - 2, x - 2))
    # shears
    out.append('<path d="M58 496l46-14M58 486l46 10" stroke="#b9c0c8" stroke-width="5"/>')
    out.append('<circle cx="54" cy="498" r="6" fill="none" stroke-width="3"/><circle cx="54" cy="484" r="6" '
               'fill="none" stroke-width="3"/>')
    # the cold oil lamp
    out.append('<path d="M130 500h40l-6-10h-28z" fill="#b98a4a"/>')
    out.append('<path d="M140 490q-14-20 10-34q24 14 10 34z" fill="#c9d6dc" opacity=".8"/>')
    out.append('<path d="M142 456h16v-6h-16z" fill="#b98a4a"/><path d="M150 450v-8" stroke-width="2.5"/>')
    # dust on the top
    out.append('<path d="M-66 502h250" stroke="#9a8a8e" stroke-width="2" opacity=".5" stroke-dasharray="12 8"/>')
    return ''.join(out)


def form():
    out = []
    out.append('<ellipse cx="250" cy="702" rx="60" ry="8" fill="#211d33" stroke="none" opacity=".45"/>')
    # the tripod and pole
    out.append('<path d="M250 640l-46 60M250 640l46 60M250 640v62" stroke-width="9"/>')
    out.append('<path d="M250 640l-46 60M250 640l46 60M250 640v62" stroke="#5a3e2e" stroke-width="5"/>')
    out.append('<path d="M250 516v126" stroke-width="10"/><path d="M250 516v126" stroke="#8a8a94" stroke-width="5"/>')
    # the body, linen over the shape of a person
    out.append('<path d="M204 372q-8 70 6 104q-10 24 -4 44h88q6-20-4-44q14-34 6-104q-22-12-46-12t-46 12z" '
               'fill="#c9b99a"/>')
    out.append('<path d="M250 360q24 0 46 12q8 70-6 104q10 24 4 44h-44z" fill="#a8987c" stroke="none"/>')
    out.append('<path d="M204 372q-8 70 6 104q-10 24 -4 44h88q6-20-4-44q14-34 6-104q-22-12-46-12t-46 12z" '
               'fill="none"/>')
    out.append('<path d="M250 364v154" stroke="#8a7a60" stroke-width="2"/>')
    out.append('<path d="M212 476q38 10 76 0" fill="none" stroke="#8a7a60" stroke-width="2"/>')
    # the neck and its wooden cap
    out.append('<path d="M238 362v-18h24v18z" fill="#c9b99a"/><path d="M232 346q18-18 36 0z" fill="#6b4a36"/>')
    out.append('<circle cx="250" cy="330" r="6" fill="#6b4a36"/>')
    # the tape measure over the shoulders
    out.append('<path d="M222 372q8 50 -4 100M278 372q-6 40 8 80" fill="none" stroke-width="8"/>')
    out.append('<path d="M222 372q8 50 -4 100M278 372q-6 40 8 80" fill="none" stroke="#e0c070" stroke-width="5"/>')
    out.append('<path d="M226 368q24 -10 48 0" fill="none" stroke-width="8"/><path d="M226 368q24 -10 48 0" '
               'fill="none" stroke="#e0c070" stroke-width="5"/>')
    for t in range(6):
        out.append('<path d="M%d %dh4" stroke-width="1.2"/>' % (222 + t, 390 + t * 14))
    # a pincushion on the shoulder, and dust
    out.append('<ellipse cx="214" cy="378" rx="10" ry="8" fill="#a8463f"/><path d="M210 372l-4-8M216 370l2-9" '
               'stroke-width="1.6"/>')
    out.append('<path d="M208 374q42-16 84 0" stroke="#eae0cc" stroke-width="3" fill="none" opacity=".6"/>')
    return ''.join(out)


def stool():
    return ''.join([
        '<ellipse cx="100" cy="724" rx="50" ry="7" fill="#211d33" stroke="none" opacity=".45"/>',
        '<path d="M72 650l-12 70M128 650l12 70M92 652l-4 70M108 652l4 70" stroke-width="9"/>',
        '<path d="M72 650l-12 70M128 650l12 70" stroke="#7a5238" stroke-width="5"/>',
        '<path d="M66 690h68" stroke-width="6"/><path d="M66 690h68" stroke="#5a3e2e" stroke-width="3"/>',
        '<ellipse cx="100" cy="648" rx="44" ry="12" fill="#5a3e2e"/>',
        '<ellipse cx="100" cy="642" rx="44" ry="12" fill="#8a5e44"/>',
        '<ellipse cx="100" cy="640" rx="34" ry="7" fill="#9c8a86" stroke="none" opacity=".5"/>',
    ])


def curtain():
    out = ['<path d="M600 100h140v610h-140z" fill="#211d33" stroke="none"/>']
    out.append('<path d="M590 100v600h24v-600z" fill="#4a3034"/>')
    # the drape that shuts off the shop, looped back with a cord
    out.append('<path d="M614 100q-4 200 40 300q-10 120 -30 300h116v-600z" fill="#6b3a40"/>')
    out.append('<path d="M640 100q0 180 30 300M680 100q-6 190 14 310M712 100v600" fill="none" stroke="#552c32" '
               'stroke-width="3"/>')
    out.append('<path d="M648 400q20 10 40 4" fill="none" stroke="#d9b45a" stroke-width="5"/>')
    out.append('<circle cx="690" cy="404" r="7" fill="#d9b45a" stroke-width="2"/>')
    out.append('<path d="M580 92h170v14h-170z" fill="#b98a4a"/>')
    return ''.join(out)


def near():
    out = []
    # a spool that rolled off long ago, its thread trailing across the boards
    out.append('<ellipse cx="500" cy="882" rx="26" ry="6" fill="#211d33" stroke="none" opacity=".4"/>')
    out.append('<path d="M482 880v-24h36v24z" fill="#7fd6c8"/><path d="M476 856h48M476 880h48" stroke-width="5"/>')
    out.append('<path d="M476 856h48M476 880h48" stroke="#b98a4a" stroke-width="2"/>')
    out.append('<path d="M500 868q-80 30 -170 10t-140 30" fill="none" stroke="#7fd6c8" stroke-width="2"/>')
    # cloth scraps and a dropped pin
    out.append('<path d="M-40 840l50-12 20 24-48 16z" fill="#8a6a8e"/>')
    out.append('<path d="M40 900l36-6 6 20-40 4z" fill="#c9b99a"/>')
    out.append('<path d="M560 930l30-6" stroke="#b9c0c8" stroke-width="2.5"/><circle cx="558" cy="930" r="3" '
               'fill="#a8463f" stroke-width="1"/>')
    return ''.join(out)


def moonbeam():
    return ('<path d="M22 250L158 250 330 760 60 760z" fill="#b8cbe8" stroke="none" opacity=".08"/>'
            '<path d="M50 300L130 300 250 760 110 760z" fill="#d6e2f4" stroke="none" opacity=".06"/>')


def glow(cx, cy, r):
    return '<circle cx="%d" cy="%d" r="%d" fill="url(#warm)" stroke="none"/>' % (cx, cy, r)


# ---------------------------------------------------------------- the mirror

def frame():
    out = []
    out.append('<ellipse cx="470" cy="752" rx="150" ry="10" fill="#211d33" stroke="none" opacity=".5"/>')
    # the two posts and the bar between their feet
    for x in (345, 595):
        out.append('<path d="M%d 250v490" stroke-width="18"/>' % x)
        out.append('<path d="M%d 250v490" stroke="#8a6432" stroke-width="12"/>' % x)
        out.append('<path d="M%d 250v490" stroke="#e0b872" stroke-width="3" opacity=".8"/>' % (x - 3))
        out.append('<circle cx="%d" cy="244" r="11" fill="#b98a4a"/>' % x)
        out.append('<circle cx="%d" cy="430" r="9" fill="#b98a4a"/><circle cx="%d" cy="430" r="3" fill="#211d33" '
                   'stroke="none"/>' % (x, x))
        # a claw foot on each side
        out.append('<path d="M%d 730q-30 4-38 22h12q6-8 14-8q4 10 12 10t12-10q8 0 14 8h12q-8-18-38-22z" '
                   'fill="#b98a4a"/>' % x)
    out.append('<path d="M345 718h250" stroke-width="10"/><path d="M345 718h250" stroke="#8a6432" stroke-width="5"/>')
    # the frame around the glass, brass with a shade side and a bead
    out.append('<path d="M351 712V300A119 119 0 0 1 589 300V712z" fill="#b98a4a"/>')
    out.append('<path d="M470 181A119 119 0 0 1 589 300V712H560V300A90 90 0 0 0 470 210z" fill="#8a6432" '
               'stroke="none"/>')
    out.append('<path d="M357 706V300A113 113 0 0 1 470 187" fill="none" stroke="#e8c888" stroke-width="3"/>')
    for a in range(0, 181, 15):
        r = math.radians(180 + a)
        out.append('<circle cx="%.1f" cy="%.1f" r="3" fill="#e0b872" stroke-width="1.5"/>' % (
            470 + 112 * math.cos(r), 300 + 112 * math.sin(r)))
    for y in range(320, 700, 40):
        out.append('<circle cx="358" cy="%d" r="3" fill="#e0b872" stroke-width="1.5"/>'
                   '<circle cx="582" cy="%d" r="3" fill="#c09a58" stroke-width="1.5"/>' % (y, y))
    out.append('<path d="M%s" fill="#1a1626"/>' % GLASS[1:])
    # the scroll that holds the face at the top
    out.append('<path d="M420 196q-20-30 10-40q40 10 40 -4q0 14 40 4q30 10 10 40z" fill="#b98a4a"/>')
    return ''.join(out)


def glass_room(calendar=True, fog=False):
    """The room as the glass keeps it: reversed, swept, the calendar on its nail."""
    out = ['<clipPath id="%s"><path d="%s"/></clipPath>' % ('glassclip', GLASS)]
    out.append('<g clip-path="url(#glassclip)">')
    out.append('<path d="M360 190h220v520h-220z" fill="#574770" stroke="none"/>')
    for x in range(372, 580, 16):
        out.append('<path d="M%d 230v360" stroke="#62527a" stroke-width="6"/>' % x)
    out.append('<path d="M360 190h220v42h-220z" fill="#3d3050" stroke="none"/>')
    out.append('<path d="M360 232h220" stroke="#7a6482" stroke-width="4"/>')
    out.append('<path d="M360 588h220v54h-220z" fill="#4a3840"/><path d="M360 588h220" stroke="#7a5a52" '
               'stroke-width="3"/>')
    out.append('<path d="M360 642h220v70h-220z" fill="#6a5450" stroke="none"/>')
    for x in range(340, 600, 26):
        out.append('<path d="M%d 642l%d 70" stroke="#574440" stroke-width="2"/>' % (x, (x - 470) // 3))
    # the window on the glass's right, its moon on the other side, not one thread in its corners
    out.append('<path d="M498 454V334A31 31 0 0 1 560 334V454z" fill="#211d33"/>')
    out.append('<path d="M502 452V334A27 27 0 0 1 556 334V452z" fill="#5a70a2" stroke="none"/>')
    out.append('<circle cx="514" cy="326" r="9" fill="#f3ecd0" stroke="none"/>')
    out.append('<path d="M502 430q20-4 54 0v22h-54z" fill="#34406a" stroke="none"/>')
    out.append('<path d="M529 306V452M502 392h54" stroke-width="4"/><path d="M529 306V452M502 392h54" '
               'stroke="#7a6a74" stroke-width="2"/>')
    out.append('<path d="M494 454h70v7h-70z" fill="#6a4a4a" stroke-width="2"/>')
    # the table under it, swept, reversed as the glass must: the lamp, filled, at its left end, the shears
    # in the middle, the spool tin and its coloured spools at the right
    out.append('<path d="M480 522h100v10h-100z" fill="#8a6244" stroke-width="2"/>')
    out.append('<path d="M488 532v108M574 532v108" stroke-width="6"/><path d="M488 532v108" stroke="#7a5238" '
               'stroke-width="3"/>')
    out.append('<path d="M484 522h20l-3-5h-14z" fill="#b98a4a" stroke-width="2"/><path d="M500 517q6-10 -6-16q-12 6 '
               '-6 16z" fill="#e8eef0" stroke-width="2"/>')
    out.append('<path d="M537 520l-24-7M537 514l-24 5" stroke-width="4.5"/>'
               '<path d="M537 520l-24-7M537 514l-24 5" stroke="#c9d0d8" stroke-width="2.5"/>'
               '<circle cx="540" cy="521" r="3.4" fill="#1a1626" stroke-width="2"/>'
               '<circle cx="540" cy="513" r="3.4" fill="#1a1626" stroke-width="2"/>')
    out.append('<path d="M488 592h86" stroke-width="4"/>')
    out.append('<path d="M540 584h34v8h-34z" fill="#6b7fa0" stroke-width="2"/><ellipse cx="540" cy="588" rx="3" '
               'ry="4" fill="#8ea0bc" stroke-width="1.5"/>')
    out.append('<path d="M548 522v-10h30v10z" fill="#a8b6c0" stroke-width="2"/>')
    for i, c in enumerate(['#d9b45a', '#7fd6c8', '#f3e9d2', '#a8463f']):
        x = 550 + i * 7
        out.append('<path d="M%d 512v-7h5v7z" fill="%s" stroke-width="1.4"/><path d="M%g 505h7M%g 512h7" '
                   'stroke-width="1.6"/>' % (x, c, x - 1, x - 1))
    # the dress form, on the glass's left, its tape neat
    out.append('<path d="M432 620l-18 22M432 620l18 22M432 560v82" stroke-width="5"/>')
    out.append('<path d="M410 452q-4 36 4 54q-6 12-2 22h40q4-10-2-22q8-18 4-54q-11-6-22-6t-22 6z" fill="#d8c8aa" '
               'stroke-width="2.5"/>')
    out.append('<path d="M426 448v-8h12v8z" fill="#d8c8aa" stroke-width="2"/><circle cx="432" cy="436" r="4" '
               'fill="#6b4a36" stroke-width="2"/>')
    out.append('<path d="M418 452q2 24 -2 48M446 452q-2 20 4 40" fill="none" stroke="#e0c070" stroke-width="3.5"/>')
    # its red pincushion, on the shoulder nearer the window here
    out.append('<ellipse cx="449" cy="455" rx="6" ry="5" fill="#a8463f" stroke-width="2"/>'
               '<path d="M451 451l2-5M447 451l-1-5" stroke-width="1.3"/>')
    # the stool, in the middle
    out.append('<path d="M486 614l-6 30M514 614l6 30" stroke-width="5"/>')
    out.append('<ellipse cx="500" cy="612" rx="22" ry="6" fill="#9a6a4c" stroke-width="2"/>')
    if calendar:
        # the calendar, every day crossed off up to the day before the one with the whale
        out.append('<path d="M396 280h62v78h-62z" fill="#f3e9d2" stroke-width="2"/>')
        out.append('<path d="M396 280h62v14h-62z" fill="#a8463f" stroke-width="2"/>')
        out.append('<circle cx="427" cy="276" r="2.5" fill="#9a8a7a" stroke-width="1.2"/>')
        for row in range(4):
            for col in range(5):
                x, y = 402 + col * 11, 300 + row * 14
                n = row * 5 + col
                if n < 17:
                    out.append('<path d="M%d %dl7 8M%d %dl-7 8" stroke="#a8463f" stroke-width="1.6"/>' % (
                        x, y, x + 7, y))
                elif n == 18:
                    # the whale's day, ringed, the whale ferry drawn in it, a little larger than a day
                    out.append('<circle cx="%g" cy="%g" r="10" fill="#f3e9d2" stroke="#a8463f" stroke-width="1.8"/>'
                               % (x + 3.5, y + 4))
                    out.append('<g transform="translate(%g %g) scale(.32) translate(-5 4)">%s</g>' % (
                        x + 3.5, y + 4.5, WHALE))
                else:
                    # the days still to come, the two beside the whale's kept clear of its ring
                    nudge = {17: -2, 19: 2}.get(n, 0)
                    out.append('<circle cx="%g" cy="%d" r="1.3" fill="#6a5a5a" stroke="none"/>' % (
                        x + 3.5 + nudge, y + 4))
    out.append('</g>')
    return ''.join(out)


def fog():
    # dust over the top of the glass, thickest at the upper left
    return ('<clipPath id="fogclip"><path d="%s"/></clipPath><g clip-path="url(#fogclip)">'
            '<path d="M360 190H520C505 250 480 300 476 360C470 400 420 420 360 432z" fill="#b4a8b8" stroke="none" '
            'opacity=".92"/>'
            '<path d="M360 190H500C488 250 470 300 466 350C460 390 410 405 360 410z" fill="#c8bec8" stroke="none" '
            'opacity=".92"/>'
            '<path d="M380 300q20-10 30 6M420 340q16-6 26 4M470 260q14-8 26 2" fill="none" stroke="#e6dee6" '
            'stroke-width="3" opacity=".7"/></g>') % GLASS


def sheen():
    return ('<clipPath id="sheenclip"><path d="%s"/></clipPath><g clip-path="url(#sheenclip)">'
            '<path d="M380 420l120-180h26l-120 180zM420 460l120-180h10l-120 180z" fill="#ffffff" stroke="none" '
            'opacity=".28"/></g>') % GLASS


def medal():
    return ''.join([
        '<circle cx="470" cy="160" r="44" fill="#b98a4a"/>',
        '<circle cx="470" cy="160" r="36" fill="#e8dcc0"/>',
        '<path d="M470 124a36 36 0 0 1 0 72a30 36 0 0 0 0-72z" fill="#cdbf9f" stroke="none"/>',
        '<circle cx="470" cy="160" r="36" fill="none"/>',
        '<circle cx="458" cy="136" r="6" fill="#ffffff" stroke="none" opacity=".7"/>',
    ] + ['<circle cx="%.1f" cy="%.1f" r="2.5" fill="#e0b872" stroke-width="1.2"/>' % (
        470 + 40 * math.cos(math.radians(a)), 160 + 40 * math.sin(math.radians(a))) for a in range(0, 360, 30)])


def eyes(kind):
    if kind == 'open':
        return ''.join('<ellipse cx="%d" cy="156" rx="7" ry="9" fill="#ffffff" stroke-width="2.5"/>'
                       '<circle cx="%d" cy="157" r="4" fill="#211d33" stroke="none"/>'
                       '<circle cx="%d" cy="154" r="1.4" fill="#ffffff" stroke="none"/>'
                       '<path d="M%d 140q8-6 16 -2" fill="none" stroke-width="3"/>' % (x, x, x + 1, x - 8)
                       for x in (458, 482))
    if kind == 'shut':
        return ''.join('<path d="M%d 157q7 5 14 0" fill="none" stroke-width="3"/>'
                       '<path d="M%d 142q8-6 16 -2" fill="none" stroke-width="3"/>' % (x - 7, x - 8)
                       for x in (458, 482))
    # downcast: half lids, brows slanting sadly
    return ''.join('<ellipse cx="%d" cy="158" rx="7" ry="7" fill="#ffffff" stroke-width="2.5"/>'
                   '<circle cx="%d" cy="161" r="3.5" fill="#211d33" stroke="none"/>'
                   '<path d="M%d 155q7-4 14 0" fill="#cdbf9f" stroke-width="2.5"/>' % (x, x, x - 7)
                   for x in (458, 482)) + \
        '<path d="M450 146l14-4M490 146l-14-4" fill="none" stroke-width="3"/>'


def mouth(kind):
    if kind == 'open':
        return '<path d="M462 176q8 10 16 0q-8-4-16 0z" fill="#a8463f" stroke-width="2.5"/>'
    if kind == 'sad':
        return '<path d="M462 180q8-6 16 0" fill="none" stroke-width="3"/>'
    return '<path d="M461 175q9 6 18 0" fill="none" stroke-width="3"/>'


def tear():
    return '<path d="M492 166q-3 6 0 9q3-3 0-9z" fill="#bfe6f0" stroke-width="1.5"/>'


def cloth():
    return ('<path d="M0 0q14-10 30-2q10 14 -2 28q-18 8-30-4q-8-10 2-22z" fill="#f3e9d2"/>'
            '<path d="M6 6q10-4 18 2M4 16q10-2 18 4" fill="none" stroke="#c9b99a" stroke-width="2"/>')


def letter():
    return ('<path d="M0 0h26v18h-26z" fill="#f3e9d2" stroke-width="2"/><path d="M0 0l13 10 13-10" fill="none" '
            'stroke-width="1.5"/><circle cx="13" cy="11" r="3" fill="#a8463f" stroke-width="1"/>')


def sit_legs():
    # the sleeping robot's legs, bent over the front of the stool (the protagonist's, drawn at the glass's scale)
    return ('<path d="M492 612l-8 16v12M508 612l8 16v12" fill="none" stroke-width="7"/>'
            '<path d="M492 612l-8 16v12M508 612l8 16v12" fill="none" stroke="#9fb0b8" stroke-width="3.5"/>'
            '<path d="M478 642h10v-4h-10zM512 642h10v-4h-10z" fill="#6b4a38" stroke-width="2"/>')


def wave_hand():
    # the girl's coat sleeve, its cuff and her hand
    return ('<path d="M4 12q-8-20 -4-38" fill="none" stroke-width="15"/><path d="M4 12q-8-20 -4-38" fill="none" '
            'stroke="#a07a3e" stroke-width="10"/><path d="M-6-24h12" stroke="#84632f" stroke-width="4"/>'
            '<circle cx="0" cy="-33" r="7" fill="#f0d2b4" stroke-width="2.2"/>'
            '<path d="M-5-38l-2-5M0-40v-5M5-38l2-5" stroke-width="2"/>')


def dust_motes():
    rnd = random.Random(7)
    return ''.join('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#e6dee6" stroke="none" opacity=".7"/>' % (
        rnd.uniform(370, 570), rnd.uniform(220, 380), rnd.uniform(1.2, 2.6)) for _ in range(26))


def veil():
    return '<path d="%s" fill="#0c0b1c" stroke="none" opacity=".82"/>' % GLASS


def sparkle():
    return ('<path d="M0-14l3 11 11 3-11 3-3 11-3-11-11-3 11-3z" fill="#fffbe6" stroke="#e0b872" stroke-width="1.5"/>')


def stage16():
    defs_room = ('<radialGradient id="warm"><stop stop-color="#ffd98a" stop-opacity=".45"/><stop offset=".6" '
                 'stop-color="#ffb84a" stop-opacity=".14"/><stop offset="1" stop-color="#ffb84a" '
                 'stop-opacity="0"/></radialGradient>')
    room = ''.join([
        piece('mirror_wall', wall()),
        piece('mirror_floor', floor()),
        piece('mirror_window', window()),
        piece('mirror_cobweb', cobweb()),
        piece('mirror_ghost', ghost()),
        piece('mirror_table', table()),
        piece('mirror_curtain', curtain()),
        piece('mirror_form', form()),
        piece('mirror_stool', stool()),
        soft('mirror_moonbeam', moonbeam()),
        piece('mirror_near', near()),
        soft('mirror_glow', glow(310, 640, 230)),
        soft('mirror_glow_left', glow(200, 650, 230)),
    ])
    with open(os.path.join(HERE, 'fitting.svg'), 'w', encoding='utf-8') as f:
        f.write(HEAD % ('Stage 16: the fitting room at the back of the tailor\'s shop, at night. Written by '
                        'draw.py.', defs_room, room))

    pieces = []
    # the mirror as it stands in the room, and the same mirror close up (question 2)
    for suffix, wrap0 in (('', lambda b: b), ('_cu', cu)):
        def wrap(b, s=suffix, w=wrap0):
            for n in ('glassclip', 'fogclip', 'sheenclip'):
                b = b.replace(n, n + s)
            return w(b)
        pieces += [
            piece('mirror_frame' + suffix, wrap(frame())),
            piece('mirror_glass' + suffix, wrap(glass_room(calendar=True))),
            soft('mirror_fog' + suffix, wrap(fog())),
            soft('mirror_sheen' + suffix, wrap(sheen())),
            piece('mirror_medal' + suffix, wrap(medal())),
            piece('mirror_eyes' + suffix, wrap(eyes('open'))),
            piece('mirror_eyes_shut' + suffix, wrap(eyes('shut')), hidden=True),
            piece('mirror_eyes_down' + suffix, wrap(eyes('down')), hidden=True),
            piece('mirror_mouth' + suffix, wrap(mouth('smile'))),
            piece('mirror_mouth_open' + suffix, wrap(mouth('open')), hidden=True),
            piece('mirror_mouth_sad' + suffix, wrap(mouth('sad')), hidden=True),
            piece('mirror_tear' + suffix, wrap(tear()), hidden=True),
        ]
    pieces += [
        piece('mirror_cloth_cu', '<g transform="translate(180 520) scale(2.2)">%s</g>' % cloth(), hidden=True),
        piece('mirror_cloth', '<g transform="translate(380 300)">%s</g>' % cloth(), hidden=True),
        piece('mirror_letter', '<g transform="translate(470 560)">%s</g>' % letter(), hidden=True),
        piece('mirror_sit_legs', sit_legs()),
        piece('mirror_glass_seat', '<ellipse cx="500" cy="643" rx="36" ry="4" fill="#211d33" stroke="none" opacity=".4"/>'
              '<path d="M474 618l-6 24M526 618l6 24" stroke-width="5"/><path d="M474 618l-6 24M526 618l6 24" '
              'stroke="#7a5238" stroke-width="2.5"/><ellipse cx="500" cy="616" rx="34" ry="7" fill="#9a6a4c" '
              'stroke-width="2.5"/>'),
        piece('mirror_wave', '<g transform="translate(452 600)">%s</g>' % wave_hand(), hidden=True),
        soft('mirror_motes', dust_motes(), hidden=True),
        piece('mirror_needle', '<path d="M498 566l10 26" stroke="#d8dee4" stroke-width="2.4"/>'
              '<path d="M498 566q-14 20 14 36" fill="none" stroke="#7fd6c8" stroke-width="1.8"/>', hidden=True),
        soft('mirror_coat_bare', '<circle cx="26" cy="-80" r="15" fill="#2f5279"/>', hidden=True),
        soft('mirror_veil', veil(), hidden=True),
        soft('mirror_sparkle', '<g transform="translate(430 300)">%s</g>' % sparkle(), hidden=True),
        soft('mirror_sparkle_cu', cu('<g transform="translate(430 300)">%s</g>' % sparkle()), hidden=True),
        soft('mirror_glass_glow', '<clipPath id="gglow"><path d="%s"/></clipPath><g clip-path="url(#gglow)">'
             '<circle cx="520" cy="520" r="140" fill="url(#warm)" stroke="none"/></g>' % GLASS, hidden=True),
    ]
    with open(os.path.join(HERE, 'mirror.svg'), 'w', encoding='utf-8') as f:
        f.write(HEAD % ('Stage 16: the standing mirror, its face, and what its glass keeps. Written by draw.py.',
                        defs_room, ''.join(pieces)))


if __name__ == '__main__':
    stage16()
