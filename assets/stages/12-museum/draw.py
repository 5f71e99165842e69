#!/usr/bin/env python3
"""Writes stage 12's drawings: museum.svg (the hall of old machines at night,
its exhibits and the after's lights) and folk.svg (the clinician, the cat and
the protagonist asleep on a bench), and parts.clips.toml, the five parts that
place them. Run it again after an edit:

    python3 assets/stages/12-museum/draw.py
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#211d33'
HAND = ('<filter id="hand" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence baseFrequency=".03" '
        'numOctaves="2" seed="12"/><feDisplacementMap in="SourceGraphic" scale="3.5" xChannelSelector="R" '
        'yChannelSelector="G"/></filter>')
PATCH = ('<path id="patch" d="M0 0C-4-12-17-12-14-2-13 2-6 1-6 1-13 4-8 13 0 4 8 13 13 4 6 1 6 1 13 2 14-2 17-12 '
         '4-12 0 0z" fill="#7fd6c8" stroke-width="1.8"/>')


def piece(name, body, hidden=False, hand=True, extra=''):
    return '<g id="%s" class="piece"%s%s%s>%s</g>\n' % (
        name, ' filter="url(#hand)"' if hand else '', ' display="none"' if hidden else '', extra, body)


def doc(view, comment, defs, pieces):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%s" height="%s">\n<!-- %s -->\n'
            '<defs>\n%s\n</defs>\n<g stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">\n'
            '%s</g>\n</svg>\n') % (view, view.split()[2], view.split()[3], comment, defs, INK, ''.join(pieces))


# ---------------------------------------------------------------- the hall

def floor_tiles():
    vx, vy = 320, 180
    rows = [600, 622, 648, 680, 720, 770, 835, 920, 1030, 1170, 1270]
    cols = list(range(-900, 1560, 110))
    out = []

    def xat(xb, y):
        return vx + (xb - vx) * (y - vy) / (1270 - vy)

    for r in range(len(rows) - 1):
        y0, y1 = rows[r], rows[r + 1]
        for c in range(len(cols) - 1):
            a, b = cols[c], cols[c + 1]
            pts = [(xat(a, y0), y0), (xat(b, y0), y0), (xat(b, y1), y1), (xat(a, y1), y1)]
            fill = '#47506a' if (r + c) % 2 else '#2f364d'
            out.append('<path d="M%s z" fill="%s" stroke="none"/>' % (
                ' L'.join('%.1f %.1f' % p for p in pts), fill))
    for c in cols:
        out.append('<path d="M%.1f 600 L%.1f 1270" stroke="#262b3d" stroke-width="1.5" opacity=".7"/>' % (
            xat(c, 600), c))
    for y in rows:
        out.append('<path d="M-100 %d h840" stroke="#262b3d" stroke-width="1.5" opacity=".7"/>' % y)
    # a sheen of the moon on the stone, and the skirting
    out.append('<path d="M-100 600h840v10h-840z" fill="#1d2233" stroke="none"/>')
    return ''.join(out)


def room():
    P = []
    P.append(piece('museum_wall',
        '<path d="M-100-150h840v750h-840z" fill="#2f3c58" stroke="none"/>'
        '<path d="M-100-150h840v250h-840z" fill="#242f48" stroke="none"/>'
        # ceiling arches
        '<path d="M-100 40q210-150 420 0q210-150 420 0" fill="none" stroke="#1b2338" stroke-width="10"/>'
        '<path d="M-100 40q210-150 420 0q210-150 420 0" fill="none" stroke="#36425f" stroke-width="3"/>'
        # cornice and picture rail
        '<path d="M-100 100h840v26h-840z" fill="#3b4866"/><path d="M-100 126h840v8h-840z" fill="#28324b"/>'
        '<path d="M-100 112h840" stroke="#55648a" stroke-width="2" fill="none"/>'
        # pilasters
        '<path d="M228 134h18v466h-18zM394 134h18v466h-18z" fill="#35425f" stroke="#28324b" stroke-width="2"/>'
        '<path d="M700 134h18v466h-18z" fill="#35425f" stroke="#28324b" stroke-width="2"/>'
        # wainscot
        '<path d="M-100 486h840v114h-840z" fill="#3d2f3c"/>'
        '<path d="M-100 486h840" stroke="#6a4f5a" stroke-width="4"/>'
        + ''.join('<rect x="%d" y="502" width="96" height="82" rx="4" fill="none" stroke="#2a2030" stroke-width="2.5"/>'
                  % x for x in range(-90, 740, 112))
        + '<path d="M-100 300q40 10 90-6M560 250q50 14 120-4" stroke="#283450" stroke-width="2" fill="none" opacity=".7"/>'))
    P.append(piece('museum_floor', floor_tiles()))
    # the visitors' oval rug by the door, where the protagonist stands
    P.append(piece('museum_rug',
        '<ellipse cx="566" cy="800" rx="112" ry="26" fill="#6e3a3c"/>'
        '<ellipse cx="566" cy="800" rx="96" ry="19" fill="none" stroke="#c9a27a" stroke-width="2.5" stroke-dasharray="7 6"/>'
        '<ellipse cx="566" cy="800" rx="60" ry="10" fill="#7d4746" stroke="none"/>'))
    # two hanging lamps, long out, and the labels on the wall
    lamps = ''
    for x, y in [(300, 150), (600, 176)]:
        lamps += ('<path d="M%d -150V%d" stroke-width="2.5"/>' % (x, y - 20) +
                  '<path d="M%d %dq-34 4-40 28h80q-6-24-40-28z" fill="#6e5644"/>' % (x, y - 20) +
                  '<path d="M%d %dq-6 12 0 16q6-4 0-16z" fill="#cfd6e0" fill-opacity=".6" stroke-width="2"/>' % (x, y + 8) +
                  '<path d="M%d %dh56" stroke="#8c7058" stroke-width="2"/>' % (x - 28, y + 6))
    P.append(piece('museum_lamps', lamps))
    # the night through the arched window: stars, the moon, the marsh and the drowned town
    stars = ''.join('<circle cx="%d" cy="%d" r="%.1f" fill="#fff6d8" stroke="none"/>' % s for s in [
        (50, 200, 1.6), (72, 172, 1.2), (160, 190, 1.4), (180, 250, 1.1), (40, 270, 1.0), (120, 160, 1.2),
        (96, 214, 0.9), (186, 300, 1.0)])
    P.append(piece('museum_sky',
        '<path d="M25 420V235a85 85 0 0 1 170 0v185z" fill="url(#night)" stroke="none"/>' + stars +
        '<circle cx="150" cy="210" r="17" fill="#fff3c9" stroke="none"/><circle cx="158" cy="204" r="15" fill="#33406a" stroke="none"/>'
        '<path d="M25 372l14-6 6-20h8l5 16 12-4 4-24 8 0 4 26 20 2 10-14 10 14 22-2 6-12 10 10 26 2v52h-170z" fill="#1b2340" stroke="none"/>'
        '<path d="M25 392q40-8 86 0t84-2v30h-170z" fill="#34476d" stroke="none"/>'
        '<path d="M40 402h30M100 408h40M150 400h26" stroke="#8fa6c8" stroke-width="2" opacity=".6"/>', hand=False))
    P.append(piece('museum_dawn',
        '<path d="M25 420V235a85 85 0 0 1 170 0v185z" fill="url(#dawnsky)" stroke="none"/>'
        '<path d="M25 372l14-6 6-20h8l5 16 12-4 4-24 8 0 4 26 20 2 10-14 10 14 22-2 6-12 10 10 26 2v52h-170z" fill="#5a4a62" stroke="none"/>'
        '<circle cx="70" cy="366" r="22" fill="#ffe2a0" stroke="none" opacity=".9"/>'
        '<path d="M25 392q40-8 86 0t84-2v30h-170z" fill="#c99a86" stroke="none"/>'
        '<path d="M40 402h30M100 408h40M150 400h26" stroke="#ffe6b0" stroke-width="2" opacity=".8"/>', hand=False))
    # the window's frame: three lights by three, the middle pane of the middle row broken
    glass = ''.join('<path d="M%d %d h%d v%d h-%d z" fill="#9fb8d8" stroke="none" opacity=".13"/>' % (x, y, w, h, w)
                    for (x, y, w, h) in [(25, 300, 53, 60), (142, 300, 53, 60), (25, 360, 53, 60), (78, 360, 64, 60),
                                         (142, 360, 53, 60)])
    P.append(piece('museum_window',
        glass +
        '<path d="M25 235a85 85 0 0 1 170 0z" fill="#9fb8d8" stroke="none" opacity=".13"/>'
        '<path d="M15 432V235a95 95 0 0 1 190 0v197z M25 420V235a85 85 0 0 1 170 0v185z" fill="#5b4636" fill-rule="evenodd"/>'
        '<path d="M78 150v270M142 150v270M25 300h170M25 360h170M25 235h170" stroke="#5b4636" stroke-width="8"/>'
        '<path d="M78 150v270M142 150v270M25 300h170M25 360h170M25 235h170" stroke="' + INK + '" stroke-width="2" opacity=".5"/>'
        # the broken pane: shards left in its corners
        '<path d="M82 304l18 0-14 14zM138 304l-6 22-10-22zM82 356l0-20 12 20zM138 356l-20 0 20-14z" fill="#c7d9ee" stroke-width="1.6" opacity=".9"/>'
        # frost on the panes round the hole
        '<path d="M28 303q10 6 4 16M192 303q-10 6-4 16M28 417q10-6 4-16M192 417q-8-8-4-16M82 417q10-8 18-4M138 417q-8-10-18-6" stroke="#e6f2ff" stroke-width="2.5" fill="none" opacity=".75"/>'
        '<path d="M5 432h210v14h-210z" fill="#6e5644"/><path d="M5 432h210" stroke="#8c7058" stroke-width="2" opacity=".8"/>'))
    # the cold coming in at the hole and curling down to the diving suit
    P.append(piece('museum_draught',
        '<path d="M100 340q34 10 30 40q-4 22 24 30" fill="none" stroke="#d8e8fa" stroke-width="2.5" opacity=".55" stroke-dasharray="10 8"/>'
        '<path d="M118 330q40 0 44 30q2 20 30 24" fill="none" stroke="#d8e8fa" stroke-width="2" opacity=".45" stroke-dasharray="8 9"/>',
        hand=False))
    # the lap blanket stuffed into the hole (question 3 on)
    P.append(piece('museum_plug',
        '<path d="M80 302h60l-2 56h-58z" fill="#5d7a5a"/><path d="M80 316h60M80 342h60M96 302v56M124 302v56" stroke="#a8463f" stroke-width="4"/>'
        '<path d="M80 302h60l-2 56h-58z" fill="none"/><path d="M138 348q14 16 4 34q-6-14-16-20z" fill="#5d7a5a"/>'
        '<path d="M84 356q-10 12-2 26q6-12 14-16z" fill="#4c6649"/>', hidden=True))
    # the portrait above the clock
    P.append(piece('museum_painting',
        '<rect x="405" y="150" width="120" height="136" rx="6" fill="#b98a4a"/>'
        '<rect x="415" y="160" width="100" height="116" rx="3" fill="#2f4a44"/>'
        '<path d="M415 250q50-30 100 0v26h-100z" fill="#23364a"/>'
        '<path d="M430 276q4-44 35-46q31 2 35 46z" fill="#3b3354"/>'
        '<path d="M447 236q18 14 36 0l-4 12q-14 8-28 0z" fill="#f3e9d2" stroke-width="2"/>'
        '<ellipse cx="465" cy="205" rx="19" ry="23" fill="#e9c8a8"/>'
        '<path d="M446 200q0-26 19-27q19 1 19 27q-4-16-19-17q-15 1-19 17z" fill="#6e5a4e"/><circle cx="465" cy="172" r="9" fill="#6e5a4e"/>'
        '<path d="M457 204q3 2 6 0M467 204q3 2 6 0" fill="none" stroke-width="2"/><path d="M460 216q5 3 10 0" fill="none" stroke-width="2"/>'
        '<ellipse cx="455" cy="212" rx="4" ry="2" fill="#e59a8a" stroke="none" opacity=".6"/><ellipse cx="475" cy="212" rx="4" ry="2" fill="#e59a8a" stroke="none" opacity=".6"/>'
        '<rect x="405" y="150" width="120" height="136" rx="6" fill="none"/><rect x="415" y="160" width="100" height="116" rx="3" fill="none" stroke-width="2"/>'
        '<path d="M410 156l6 6M520 156l-6 6M410 280l6-6M520 280l-6 6" stroke="#efd08a" stroke-width="2"/>'))
    # the portrait awake, in the deep of the night: its eyes open
    P.append(piece('museum_painting_eyes',
        '<ellipse cx="465" cy="204" rx="13" ry="5" fill="#e9c8a8" stroke="none"/>'
        '<ellipse cx="460" cy="203" rx="2.4" ry="3.4" fill="' + INK + '" stroke="none"/>'
        '<ellipse cx="470" cy="203" rx="2.4" ry="3.4" fill="' + INK + '" stroke="none"/>'
        '<path d="M456 198q4-2 7 0M467 198q4-2 7 0" fill="none" stroke-width="1.6"/>', hidden=True, hand=False))
    # the tall case clock, its pendulum a piece of its own
    P.append(piece('museum_clock',
        '<path d="M432 560h66v68h-66z" fill="#4e3428"/><path d="M440 380h50v180h-50z" fill="#5c3e30"/>'
        '<path d="M478 380h12v180h-12z" fill="#4a3026" stroke="none"/>'
        '<path d="M450 430h30v112h-30z" fill="#241e2a" stroke-width="2.5"/>'
        '<path d="M428 300h74v80h-74z" fill="#5c3e30"/><path d="M424 292h82l-6 10h-70z" fill="#4e3428"/>'
        '<circle cx="465" cy="338" r="25" fill="#f3e9d2"/><circle cx="465" cy="338" r="25" fill="none" stroke="#b98a4a" stroke-width="4"/>'
        '<path d="M465 338v-16M465 338l11 6" stroke-width="3"/>'
        + ''.join('<path d="M%.1f %.1f L%.1f %.1f" stroke-width="2"/>' % (
            465 + 20 * math.sin(a), 338 - 20 * math.cos(a), 465 + 16 * math.sin(a), 338 - 16 * math.cos(a))
            for a in [i * math.pi / 6 for i in range(12)])
        + '<path d="M432 560h66v68h-66z M440 380h50v180h-50z" fill="none"/>'))
    P.append(piece('museum_pendulum',
        '<path d="M465 432v86" stroke="#b98a4a" stroke-width="3"/><circle cx="465" cy="522" r="11" fill="#d9b070"/>'
        '<path d="M460 518q3-4 8-4" stroke="#fff3c9" stroke-width="2" fill="none"/>'))
    # the harbour bell in its frame
    P.append(piece('museum_bell',
        '<path d="M262 232h14v410h-14zM366 232h14v410h-14z" fill="#6b4a38"/>'
        '<path d="M248 220h146v20h-146z" fill="#7b5640"/><path d="M248 240h146" stroke="#4e3428" stroke-width="3"/>'
        '<path d="M258 622h28v20h-28zM356 622h28v20h-28z" fill="#4e3428"/>'
        '<path d="M316 240v16M326 240v16" stroke-width="4"/>'
        '<path d="M306 262q15-10 30 0v8h-30z" fill="#5f7d6b"/>'
        '<path d="M302 270q-4 40-18 92q-10 16-16 24h148q-6-8-16-24q-14-52-18-92z" fill="#5f7d6b"/>'
        '<path d="M302 270q-4 40-18 92q-10 16-16 24h24q8-40 22-116z" fill="#7fa08a" stroke="none" opacity=".8"/>'
        '<path d="M334 272q6 50 18 96l16 18h12q-16-14-26-34q-10-40-14-80z" fill="#46604f" stroke="none"/>'
        '<path d="M302 270q-4 40-18 92q-10 16-16 24h148q-6-8-16-24q-14-52-18-92z" fill="none"/>'
        '<path d="M266 386h150v10h-150z" fill="#b98a4a"/><path d="M288 330h106" stroke="#b98a4a" stroke-width="4" opacity=".8"/>'
        '<path d="M341 396v12" stroke-width="4"/><circle cx="341" cy="414" r="8" fill="#4a4f5a"/>'))
    # the gramophone on its cabinet
    P.append(piece('museum_gramophone',
        '<path d="M535 442h120v204h-120z" fill="#5a3d30"/><path d="M535 442h120v14h-120z" fill="#6e4c3a"/>'
        '<path d="M548 470h42v150h-42zM600 470h42v150h-42z" fill="none" stroke="#3e2a22" stroke-width="2.5"/>'
        '<circle cx="584" cy="546" r="3" fill="#d9b070" stroke-width="1.5"/><circle cx="606" cy="546" r="3" fill="#d9b070" stroke-width="1.5"/>'
        '<path d="M548 408h86v34h-86z" fill="#7b5640"/><path d="M548 408h86" stroke="#9a7050" stroke-width="2"/>'
        '<ellipse cx="586" cy="406" rx="36" ry="6" fill="#211d33" stroke-width="2"/>'
        '<path d="M622 414q6-16-4-26" fill="none" stroke="#b98a4a" stroke-width="6"/>'
        '<path d="M618 390q-10-20-28-34" fill="none" stroke="' + INK + '" stroke-width="13"/>'
        '<path d="M618 390q-10-20-28-34" fill="none" stroke="#b98a4a" stroke-width="8"/>'
        '<path d="M594 360q-52 8-74-26q-12-30 6-52q24-10 54 8q22 18 26 54z" fill="#c99b55"/>'
        '<path d="M594 360q-52 8-74-26q-12-30 6-52q10 30 68 78z" fill="#a77b3e" stroke="none"/>'
        '<path d="M594 360q-52 8-74-26q-12-30 6-52q24-10 54 8q22 18 26 54z" fill="none"/>'
        '<path d="M594 360q-40-24-68-78M594 360q-50-6-74-26M594 360q-20-40-14-72M594 360q-4-30 12-54" stroke="#8a6433" stroke-width="2" fill="none"/>'
        '<ellipse cx="556" cy="316" rx="12" ry="16" fill="#3a2a24" stroke="none" transform="rotate(-40 556 316)"/>'))
    # the iron anchor on its low stand
    P.append(piece('museum_anchor',
        '<path d="M384 752h112v22h-112z" fill="#5a3d30"/><path d="M384 752h112" stroke="#7b5640" stroke-width="2"/>'
        '<circle cx="440" cy="626" r="11" fill="none" stroke-width="9"/><circle cx="440" cy="626" r="11" fill="none" stroke="#5a606c" stroke-width="4"/>'
        '<path d="M408 652h64v10h-64z" fill="#4a4f5a"/>'
        '<path d="M434 636h12v110h-12z" fill="#4a4f5a"/>'
        '<path d="M396 712q8 40 44 40q36 0 44-40" fill="none" stroke-width="14"/>'
        '<path d="M396 712q8 40 44 40q36 0 44-40" fill="none" stroke="#4a4f5a" stroke-width="8"/>'
        '<path d="M384 716l14-20 8 24zM496 716l-14-20-8 24z" fill="#4a4f5a"/>'
        '<path d="M437 642v96" stroke="#7d8594" stroke-width="2" opacity=".8"/>'))
    # the brass plates and the cards that name the exhibits
    plates = ''.join('<rect x="%d" y="%d" width="%d" height="%d" rx="2" fill="%s" stroke-width="2"/>'
                     '<path d="M%d %dh%d" stroke="%s" stroke-width="1.5"/>' % (
                         x, y, w, h, fill, x + 5, y + h // 2, w - 10, line)
                     for x, y, w, h, fill, line in [
                         (300, 225, 42, 12, '#b98a4a', '#5a3d30'), (418, 757, 44, 12, '#b98a4a', '#5a3d30'),
                         (441, 574, 48, 12, '#b98a4a', '#5a3d30'), (562, 452, 40, 12, '#b98a4a', '#5a3d30'),
                         (206, 456, 18, 24, '#efe6d2', '#8a8070'), (520, 204, 16, 22, '#efe6d2', '#8a8070')])
    P.append(piece('museum_labels', plates))
    # the diving suit's plinth with the vent at its foot, and the suit on it
    P.append(piece('museum_plinth',
        '<path d="M78 604h144v14h-144z" fill="#7b5640"/><path d="M86 618h128v104h-128z" fill="#5f4232"/>'
        '<path d="M190 618h24v104h-24z" fill="#4e3428" stroke="none"/>'
        '<path d="M86 618h128v104h-128z" fill="none"/>'
        '<rect x="126" y="634" width="48" height="14" rx="2" fill="#b98a4a" stroke-width="2"/>'
        '<path d="M134 641h32" stroke="#5a3d30" stroke-width="2"/>'
        '<path d="M122 722v-28a28 24 0 0 1 56 0v28z" fill="#15121f"/>'
        '<path d="M128 722v-26M136 722v-34M144 722v-37M152 722v-38M160 722v-37M168 722v-34M174 722v-26" stroke="#4e3428" stroke-width="2.5" opacity=".8"/>'
        '<path d="M84 722h132" stroke-width="3"/>'))
    P.append(piece('museum_suit',
        # boots and legs
        '<path d="M112 600q0-12 12-14h20v18h-32zM156 586h20q12 2 12 14v4h-32z" fill="#4a4f5a"/>'
        '<path d="M116 520h30v68h-30zM154 520h30v68h-30z" fill="#a89270"/>'
        '<path d="M140 520h6v68h-6zM178 520h6v68h-6z" fill="#8c7858" stroke="none"/>'
        '<path d="M116 520h30v68h-30zM154 520h30v68h-30z" fill="none"/>'
        # the body and the belt
        '<path d="M110 470q40-10 80 0l4 56h-88z" fill="#a89270"/><path d="M106 516h88v12h-88z" fill="#6b4a38"/>'
        '<path d="M170 470q12 2 20 0l4 46h-14z" fill="#8c7858" stroke="none"/>'
        # arms and gloves
        '<path d="M110 478q-22 10-22 58" fill="none" stroke-width="24"/><path d="M110 478q-22 10-22 58" fill="none" stroke="#a89270" stroke-width="18"/>'
        '<path d="M190 478q22 10 22 58" fill="none" stroke-width="24"/><path d="M190 478q22 10 22 58" fill="none" stroke="#a89270" stroke-width="18"/>'
        '<ellipse cx="88" cy="544" rx="12" ry="14" fill="#4a4f5a"/><ellipse cx="212" cy="544" rx="12" ry="14" fill="#4a4f5a"/>'
        '<g transform="translate(170 552) rotate(-8) scale(.9)"><use href="#patch"/></g>'
        # the brass breastplate and the helmet
        '<path d="M104 474q46-22 92 0l-4 16q-42-14-84 0z" fill="#c99b55"/>'
        '<circle cx="116" cy="482" r="3" fill="#efd08a" stroke-width="1.5"/><circle cx="184" cy="482" r="3" fill="#efd08a" stroke-width="1.5"/>'
        '<circle cx="150" cy="432" r="44" fill="#c99b55"/>'
        '<path d="M176 398q22 22 14 54q-10 22-34 24q30-26 20-78z" fill="#a77b3e" stroke="none"/>'
        '<circle cx="150" cy="432" r="44" fill="none"/>'
        '<circle cx="150" cy="436" r="21" fill="#b98a4a"/><circle cx="150" cy="436" r="15" fill="#1e2436"/>'
        '<path d="M139 430q4-8 12-9" stroke="#cfe0ff" stroke-width="2.5" fill="none" opacity=".7"/>'
        '<path d="M135 436h30M150 421v30" stroke="#b98a4a" stroke-width="2.5"/>'
        '<circle cx="111" cy="432" r="8" fill="#1e2436" stroke-width="2"/><circle cx="189" cy="432" r="8" fill="#1e2436" stroke-width="2"/>'
        '<path d="M122 404q10-12 24-14" stroke="#f1d9a0" stroke-width="3" fill="none"/>'))
    P.append(piece('museum_suit_frost',
        '<path d="M114 410q12-22 36-22q24 0 36 22q-10-6-16-2q-4-8-12-4q-6-6-10 0q-8-6-14 2q-8-4-12 4q-4-2-8 0z" fill="#e6f2ff" stroke-width="2" opacity=".9"/>'
        '<path d="M108 472q16-10 30-8q-6 8-16 8q-4 6-14 0zM192 472q-16-10-30-8q6 8 16 8q4 6 14 0z" fill="#e6f2ff" stroke-width="2" opacity=".85"/>'
        '<path d="M130 458l-1 8M150 458l0 10M170 458l1 7" stroke="#e6f2ff" stroke-width="2.5"/>'
        '<path d="M100 400l4 4M98 412l6 0M200 400l-4 4M202 412l-6 0" stroke="#f4fbff" stroke-width="2"/>', hand=False))
    # the meow, felt in the plinth: rings either side of the suit's feet
    P.append(piece('museum_ripple',
        '<path d="M72 640q-10 16 0 32M58 632q-16 24 0 48M228 640q10 16 0 32M242 632q16 24 0 48" fill="none" stroke="#f3e9d2" stroke-width="3" opacity=".85"/>',
        hand=False, hidden=True))
    # the cat's knitted tail, the same red and white as on the cat, out of the vent and curled up
    P.append(piece('museum_vent_tail',
        '<path d="M138 704Q148 730 174 727Q193 724 192 702Q191 688 182 686" fill="none" stroke-width="18"/>'
        '<path d="M138 704Q148 730 174 727Q193 724 192 702Q191 688 182 686" fill="none" stroke="#a8463f" stroke-width="12"/>'
        '<path d="M138 704Q141 713 146 718" fill="none" stroke="#5e2622" stroke-width="12" opacity=".75"/>'
        '<path d="M156 718l-4 9M167 719l0 10M179 718l4 9M186 710l9 3M186 700l9-1" stroke="#f3e9d2" stroke-width="3"/>'
        '<path d="M166 732q16 0 24-10" fill="none" stroke="#d9735e" stroke-width="2.5"/>', hidden=True))
    # the coldest hour: frost grown over the panes
    P.append(piece('museum_frost_panes',
        '<path d="M25 420v-40q14 4 22 22q8-24 30-14v32zM195 420v-44q-16 6-20 24q-10-22-33-10v30z" fill="#e6f2ff" opacity=".55" stroke-width="2"/>'
        '<path d="M25 300v-26q18 6 20 26zM195 300v-30q-16 8-22 30zM82 300q8-20 28-14q10-10 28 0v14z" fill="#e6f2ff" opacity=".45" stroke-width="2"/>'
        '<path d="M36 410l10-14M44 412l4-18M182 408l-8-16M168 412l-4-16" stroke="#f4fbff" stroke-width="2" fill="none"/>'
        '<path d="M5 432h210v6h-210z" fill="#e6f2ff" opacity=".8" stroke="none"/>', hand=False, hidden=True))
    # the moonlight from the window on the floor
    P.append(piece('museum_moon',
        '<path d="M25 300L195 300L330 760L60 760z" fill="#cfe0ff" stroke="none" opacity=".07"/>'
        '<path d="M50 720q110-20 260 0q-20 30-130 36q-110-6-130-36z" fill="#cfe0ff" stroke="none" opacity=".1"/>',
        hand=False, extra=' data-density="1"'))
    # the brass posts and the rope at the front
    P.append(piece('museum_rope',
        '<path d="M-50 706q64 56 128 0" fill="none" stroke-width="11"/><path d="M-50 706q64 56 128 0" fill="none" stroke="#8c2f3a" stroke-width="7"/>'
        '<path d="M-56 700h12v92h-12zM72 700h12v92h-12z" fill="#b98a4a"/>'
        '<circle cx="-50" cy="698" r="9" fill="#d9b070"/><circle cx="78" cy="698" r="9" fill="#d9b070"/>'
        '<ellipse cx="-50" cy="794" rx="20" ry="6" fill="#8a6433"/><ellipse cx="78" cy="794" rx="20" ry="6" fill="#8a6433"/>'))
    P.append(piece('museum_shadows',
        '<ellipse cx="150" cy="724" rx="86" ry="9" fill="' + INK + '" opacity=".45"/>'
        '<ellipse cx="321" cy="644" rx="84" ry="7" fill="' + INK + '" opacity=".4"/>'
        '<ellipse cx="465" cy="630" rx="46" ry="6" fill="' + INK + '" opacity=".4"/>'
        '<ellipse cx="595" cy="648" rx="72" ry="7" fill="' + INK + '" opacity=".4"/>'
        '<ellipse cx="440" cy="776" rx="70" ry="8" fill="' + INK + '" opacity=".45"/>', hand=False))
    # the lantern's warmth round the protagonist
    P.append(piece('museum_glow',
        '<circle cx="560" cy="600" r="230" fill="url(#lamp)" stroke="none"/>', hand=False,
        extra=' data-density="1"'))
    # the after: the bench, the sun at dawn
    P.append(piece('museum_bench',
        '<path d="M452 700h196v20h-196z" fill="#7b5640"/><path d="M452 700h196" stroke="#9a7050" stroke-width="2"/>'
        '<path d="M462 720h14v70h-14zM624 720h14v70h-14z" fill="#5a3d30"/>'
        '<path d="M456 650h188v16h-188z" fill="#6e4c3a"/><path d="M470 666h10v34h-10zM620 666h10v34h-10z" fill="#5a3d30"/>'
        '<ellipse cx="550" cy="792" rx="100" ry="7" fill="' + INK + '" opacity=".4" stroke="none"/>'))
    P.append(piece('museum_sun',
        '<path d="M25 235L195 235L400 790L190 790z" fill="#ffd98a" stroke="none" opacity=".26"/>'
        '<path d="M170 770q120-20 240 4q-30 22-130 24q-90-4-110-28z" fill="#ffd98a" stroke="none" opacity=".4"/>',
        hand=False, extra=' data-density="1"'))
    defs = (HAND + PATCH +
            '<linearGradient id="night" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#141b36"/>'
            '<stop offset=".7" stop-color="#33406a"/><stop offset="1" stop-color="#52608a"/></linearGradient>'
            '<linearGradient id="dawnsky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5c6a98"/>'
            '<stop offset=".55" stop-color="#d9a0a0"/><stop offset="1" stop-color="#ffd9a0"/></linearGradient>'
            '<radialGradient id="lamp"><stop stop-color="#ffd98a" stop-opacity=".32"/>'
            '<stop offset="1" stop-color="#ffc66b" stop-opacity="0"/></radialGradient>')
    return doc('-100 -150 840 1420', "Stage 12's hall of old machines at night: the arched window with its broken "
               'pane, the diving suit on its plinth, the bell, the clock and the portrait, the gramophone, the '
               'anchor, the rope at the front; hidden are the blanket in the pane and the lights of the after.',
               defs, P)


# ---------------------------------------------------------------- the folk

TIN, TIN_SHADE, COAT, COAT_SHADE = '#aeb8c0', '#8d98a2', '#efe6d2', '#d2c6ad'


def folk():
    P = []
    # the clinician, sitting on its round stool; the stool's feet on the origin
    P.append(piece('museum_doc_stool',
        '<ellipse cx="0" cy="2" rx="74" ry="9" fill="' + INK + '" stroke="none" opacity=".45"/>'
        '<path d="M-50-140l-16 140M50-140l16 140M0-140v130" stroke-width="10"/>'
        '<path d="M-50-140l-16 140M50-140l16 140M0-140v130" stroke="#6b4a38" stroke-width="6"/>'
        '<path d="M-58-62h116" stroke-width="8"/><path d="M-58-62h116" stroke="#6b4a38" stroke-width="4"/>'
        '<path d="M-70-152q70-16 140 0v12q-70 14-140 0z" fill="#7b5640"/>'
        '<path d="M-70-152q70-16 140 0q-70 12-140 0z" fill="#9a7050"/>'))
    P.append(piece('museum_doc_legs',
        '<path d="M-24-140v118M24-140v118" stroke-width="14"/><path d="M-24-140v118M24-140v118" stroke="' + TIN + '" stroke-width="8"/>'
        '<circle cx="-24" cy="-148" r="14" fill="' + TIN + '"/><circle cx="24" cy="-148" r="14" fill="' + TIN + '"/>'
        '<path d="M-30-156q6-4 12-2M18-156q6-4 12-2" stroke="#e8eef2" stroke-width="2.5" fill="none"/>'
        '<path d="M-48 0q0-22 24-22q14 0 14 22zM10 0q0-22 14-22q24 0 24 22z" fill="#2b2630"/>'
        '<path d="M-40-8q6-8 14-8M18-16q8 0 14 8" stroke="#5a5060" stroke-width="2" fill="none"/>'))
    P.append(piece('museum_doc_coat',
        '<path d="M-46-182h92q6 14 8 34q-22 8-40 2l-4-14h-28l-4 14q-18 6-40-2q2-20 8-34z" fill="' + COAT + '"/>'
        '<path d="M22-182h24q6 14 8 34q-14 4-28 2z" fill="' + COAT_SHADE + '" stroke="none"/>'
        '<path d="M-46-182h92q6 14 8 34q-22 8-40 2l-4-14h-28l-4 14q-18 6-40-2q2-20 8-34z" fill="none"/>'))
    P.append(piece('museum_doc_body',
        '<path d="M-48-288q48-14 96 0l8 110h-112z" fill="' + COAT + '"/>'
        '<path d="M24-292q18 2 24 4l8 110h-26z" fill="' + COAT_SHADE + '" stroke="none"/>'
        '<path d="M-48-288q48-14 96 0l8 110h-112z" fill="none"/>'
        '<path d="M-14-294l14 40 14-40" fill="#6f8fa8" stroke-width="2.5"/><path d="M-6-270l6 16 6-16z" fill="#a8463f" stroke-width="2"/>'
        '<path d="M-14-294l10 64M14-294l-10 64" stroke-width="2.5" fill="none"/>'
        '<path d="M0-254v74" stroke-width="2"/><circle cx="6" cy="-236" r="3" fill="#d9b070" stroke-width="1.5"/>'
        '<circle cx="6" cy="-210" r="3" fill="#d9b070" stroke-width="1.5"/>'
        '<path d="M-40-226h26v24h-26z" fill="' + COAT_SHADE + '" stroke-width="2.5"/><path d="M-34-228v-14M-28-228v-10" stroke="#4e6a8a" stroke-width="3"/>'
        '<g transform="translate(-27 -214) rotate(-8) scale(.75)"><use href="#patch"/></g>'
        # the stethoscope round its neck
        '<path d="M-30-288q-10 44 14 58q14 8 22-6" fill="none" stroke-width="6"/><path d="M30-288q10 40-6 54" fill="none" stroke-width="6"/>'
        '<path d="M-30-288q-10 44 14 58q14 8 22-6" fill="none" stroke="#3a3646" stroke-width="3"/><path d="M30-288q10 40-6 54" fill="none" stroke="#3a3646" stroke-width="3"/>'
        '<circle cx="24" cy="-230" r="9" fill="#c99b55"/><circle cx="24" cy="-230" r="4" fill="#efd08a" stroke-width="1.5"/>'))
    # the arms at rest on the knees, holding the chart
    P.append(piece('museum_doc_arms',
        '<path d="M-46-280q-20 40-10 102" fill="none" stroke-width="22"/><path d="M-46-280q-20 40-10 102" fill="none" stroke="' + COAT + '" stroke-width="16"/>'
        '<path d="M46-280q20 40 10 102" fill="none" stroke-width="22"/><path d="M46-280q20 40 10 102" fill="none" stroke="' + COAT + '" stroke-width="16"/>'
        '<g transform="rotate(-6 -6 -170)"><rect x="-40" y="-196" width="66" height="50" rx="3" fill="#8a6433"/>'
        '<rect x="-34" y="-190" width="54" height="40" fill="#f7efdc" stroke-width="2"/><path d="M-28-180h40M-28-172h32M-28-164h38M-28-156h20" stroke="#6b6f80" stroke-width="1.5"/>'
        '<rect x="-16" y="-200" width="18" height="8" rx="2" fill="#b98a4a" stroke-width="2"/></g>'
        '<circle cx="-54" cy="-176" r="9" fill="' + TIN + '"/><circle cx="54" cy="-176" r="9" fill="' + TIN + '"/>'))
    # second pose (question 2): the left arm out, the stethoscope held on the suit
    P.append(piece('museum_doc_arm_listen',
        '<path d="M-150-282q-4 44 40 42q40-2 70-10" fill="none" stroke-width="6"/>'
        '<path d="M-150-282q-4 44 40 42q40-2 70-10" fill="none" stroke="#3a3646" stroke-width="3"/>'
        '<path d="M-46-282L-90-250L-136-282" fill="none" stroke-width="22"/><path d="M-46-282L-90-250L-136-282" fill="none" stroke="' + COAT + '" stroke-width="16"/>'
        '<path d="M46-280q20 40 10 102" fill="none" stroke-width="22"/><path d="M46-280q20 40 10 102" fill="none" stroke="' + COAT + '" stroke-width="16"/>'
        '<circle cx="54" cy="-176" r="9" fill="' + TIN + '"/>'
        '<rect x="10" y="-176" width="50" height="30" rx="3" fill="#8a6433" transform="rotate(10 35 -160)"/>'
        '<circle cx="-152" cy="-284" r="11" fill="#c99b55"/><circle cx="-152" cy="-284" r="4.5" fill="#efd08a" stroke-width="1.5"/>'
        '<circle cx="-140" cy="-286" r="10" fill="' + TIN + '"/><path d="M-148-294q-6 8 0 16" stroke-width="2" fill="none"/>',
        hidden=True))
    P.append(piece('museum_doc_blanket',
        '<path d="M-50-170q50-16 100 0l4 96q-54 10-108 0z" fill="#5d7a5a"/>'
        '<path d="M-50-142q50-10 102 0M-50-110q52-10 104 0M-20-174l-4 96M20-174l4 96" stroke="#a8463f" stroke-width="4" fill="none"/>'
        '<path d="M-50-170q50-16 100 0l4 96q-54 10-108 0z" fill="none"/>'
        '<path d="M-50-170q-4 20 0 40" stroke="#4c6649" stroke-width="6" fill="none"/>'
        '<path d="M-50-76l-2 8M-34-74l-1 8M-18-73v8M-2-72v8M14-72v8M30-73v8M46-75l1 8" stroke="#a8463f" stroke-width="2.5"/>'))
    # the head: a tin dome with a head mirror, round spectacles and a white moustache
    P.append(piece('museum_doc_head',
        '<path d="M-10-300h20v14h-20z" fill="' + TIN_SHADE + '"/>'
        '<path d="M-40-330q0-56 40-56q40 0 40 56q0 30-40 32q-40-2-40-32z" fill="' + TIN + '"/>'
        '<path d="M16-384q26 10 24 54q0 28-34 32q26-12 26-46q2-26-16-40z" fill="' + TIN_SHADE + '" stroke="none"/>'
        '<path d="M-40-330q0-56 40-56q40 0 40 56q0 30-40 32q-40-2-40-32z" fill="none"/>'
        '<circle cx="-42" cy="-332" r="6" fill="' + TIN_SHADE + '"/><circle cx="42" cy="-332" r="6" fill="' + TIN_SHADE + '"/>'
        '<path d="M-38-362q38-12 76 0" stroke-width="8" fill="none"/><path d="M-38-362q38-12 76 0" stroke="#6b4a38" stroke-width="4" fill="none"/>'
        '<circle cx="0" cy="-372" r="15" fill="#d9b070"/><circle cx="0" cy="-372" r="10" fill="#f4ead0" stroke-width="2"/><circle cx="0" cy="-372" r="3" fill="' + INK + '" stroke="none"/>'
        '<circle cx="-16" cy="-338" r="12" fill="#dde6ee" fill-opacity=".5" stroke-width="2.5"/><circle cx="16" cy="-338" r="12" fill="#dde6ee" fill-opacity=".5" stroke-width="2.5"/>'
        '<path d="M-4-340q4-4 8 0" stroke-width="2.5" fill="none"/>'
        '<path d="M-20-322q10-8 20 0q10-8 20 0q-4 10-20 6q-16 4-20-6z" fill="#f4f0e6" stroke-width="2.5"/>'
        '<ellipse cx="-28" cy="-322" rx="6" ry="3" fill="#f29a6b" stroke="none" opacity=".45"/><ellipse cx="28" cy="-322" rx="6" ry="3" fill="#f29a6b" stroke="none" opacity=".45"/>'
        '<path d="M-28-368q8-12 20-14" stroke="#eef3f6" stroke-width="3" fill="none"/>'))
    P.append(piece('museum_doc_eyes', '<circle cx="-16" cy="-338" r="3.5" fill="' + INK + '" stroke="none"/>'
                   '<circle cx="16" cy="-338" r="3.5" fill="' + INK + '" stroke="none"/>', hand=False))
    P.append(piece('museum_doc_eyes_closed', '<path d="M-21-337q5 3 10 0M11-337q5 3 10 0" fill="none" stroke-width="2.5"/>',
                   hidden=True, hand=False))
    P.append(piece('museum_doc_mouth', '<path d="M-6-311q6 5 12 0" fill="#6b3a3a" stroke-width="2"/>', hidden=True, hand=False))
    P.append(piece('museum_doc_frost',
        '<path d="M-50-286q10-10 24-8q-4 8-12 8q-4 6-12 0zM50-286q-10-10-24-8q4 8 12 8q4 6 12 0z" fill="#e6f2ff" stroke-width="2"/>'
        '<path d="M-64-300l4 4M-66-288h6M64-300l-4 4M66-288h-6" stroke="#f4fbff" stroke-width="2"/>', hand=False))
    P.append(piece('museum_doc_frost_head',
        '<path d="M-26-382q26-16 52 0q-8 0-12 4q-6-6-12-2q-6-6-12 0q-6-4-16-2z" fill="#e6f2ff" stroke-width="2"/>'
        '<path d="M-10-316l-1 8M10-316l1 7" stroke="#e6f2ff" stroke-width="2.5"/>'
        '<path d="M-48-372l4 4M-50-360h6M48-372l-4 4M50-360h-6" stroke="#f4fbff" stroke-width="2"/>', hand=False))
    # the cat: a tin hot-water bottle with a cat's head, in a red knitted cover; feet on the origin
    cat_body = (
        '<path d="M34-40q30-6 28-34q-2-12-12-10" fill="none" stroke-width="13"/>'
        '<path d="M34-40q30-6 28-34q-2-12-12-10" fill="none" stroke="#a8463f" stroke-width="8"/>'
        '<path d="M58-60l8 2M56-72l9-1" stroke="#f3e9d2" stroke-width="3"/>'
        '<path d="M-30-14v14M-14-12v12M16-12v12M30-14v14" stroke-width="11"/><path d="M-30-14v14M-14-12v12M16-12v12M30-14v14" stroke="' + TIN + '" stroke-width="6"/>'
        '<ellipse cx="0" cy="-34" rx="46" ry="26" fill="#c3cad1"/>'
        '<path d="M-40-44q4 4 0 10q-4 4 0 10M40-44q-4 4 0 10q-4 4 0 10" stroke="#8d98a2" stroke-width="2" fill="none"/>'
        '<path d="M-24-58q24-6 48 0v48q-24 6-48 0z" fill="#a8463f"/>'
        '<path d="M-18-50l4 4 4-4M-4-50l4 4 4-4M10-50l4 4 4-4M-18-36l4 4 4-4M-4-36l4 4 4-4M10-36l4 4 4-4M-18-22l4 4 4-4M-4-22l4 4 4-4M10-22l4 4 4-4" '
        'stroke="#7e2f2c" stroke-width="1.6" fill="none"/>'
        '<g transform="translate(4 -34) scale(.72)"><use href="#patch"/></g>'
        '<path d="M6-60h12v-8h-12z" fill="#b98a4a" stroke-width="2"/><path d="M4-68h16v-4h-16z" fill="#d9b070" stroke-width="2"/>'
        '<ellipse cx="0" cy="-34" rx="46" ry="26" fill="none"/>')
    P.append(piece('museum_cat_body', cat_body))
    cat_head = (
        '<path d="M-60-72l-4-24 16 12zM-30-78l8-22 6 20z" fill="' + TIN + '"/>'
        '<path d="M-58-78l-2-12 8 6zM-28-82l6-12 2 10z" fill="#e59a8a" stroke="none"/>'
        '<circle cx="-42" cy="-62" r="22" fill="#c3cad1"/>'
        '<path d="M-30-80q14 10 8 28q-8 10-20 12q16-16 12-40z" fill="#a9b2ba" stroke="none"/>'
        '<circle cx="-42" cy="-62" r="22" fill="none"/>'
        '<path d="M-46-56l4 3 4-3" fill="#e59a8a" stroke-width="1.8"/>'
        '<path d="M-58-54h-14M-58-50l-12 4M-26-54h14M-26-50l12 4" stroke-width="1.5"/>'
        '<ellipse cx="-54" cy="-52" rx="4" ry="2" fill="#f29a6b" stroke="none" opacity=".5"/><ellipse cx="-30" cy="-52" rx="4" ry="2" fill="#f29a6b" stroke="none" opacity=".5"/>')
    P.append(piece('museum_cat_head', cat_head))
    P.append(piece('museum_cat_eyes', '<ellipse cx="-50" cy="-64" rx="3" ry="5" fill="' + INK + '" stroke="none"/>'
                   '<ellipse cx="-34" cy="-64" rx="3" ry="5" fill="' + INK + '" stroke="none"/>', hand=False))
    P.append(piece('museum_cat_eyes_closed', '<path d="M-54-63q4 3 8 0M-38-63q4 3 8 0" fill="none" stroke-width="2.2"/>',
                   hidden=True, hand=False))
    # asleep, curled round: head down on its paws, tail wrapped in front
    P.append(piece('museum_cat_curled',
        '<ellipse cx="0" cy="-24" rx="48" ry="22" fill="#c3cad1"/>'
        '<path d="M-22-44q22-6 44 0v40q-22 6-44 0z" fill="#a8463f"/>'
        '<path d="M-16-36l4 4 4-4M-2-36l4 4 4-4M12-36l4 4 4-4M-16-22l4 4 4-4M-2-22l4 4 4-4M12-22l4 4 4-4" stroke="#7e2f2c" stroke-width="1.6" fill="none"/>'
        '<g transform="translate(4 -24) scale(.7)"><use href="#patch"/></g>'
        '<path d="M6-46h12v-6h-12z" fill="#b98a4a" stroke-width="2"/>'
        '<ellipse cx="0" cy="-24" rx="48" ry="22" fill="none"/>'
        '<path d="M-58-30l-4-20 14 10zM-32-38l8-18 4 16z" fill="' + TIN + '"/>'
        '<circle cx="-40" cy="-22" r="20" fill="#c3cad1"/><circle cx="-40" cy="-22" r="20" fill="none"/>'
        '<path d="M-52-24q4 3 8 0M-36-24q4 3 8 0" fill="none" stroke-width="2.2"/><path d="M-43-16l3 2 3-2" fill="#e59a8a" stroke-width="1.5"/>'
        '<path d="M44-16q10 16-18 18q-40 2-56-4" fill="none" stroke-width="13"/><path d="M44-16q10 16-18 18q-40 2-56-4" fill="none" stroke="#a8463f" stroke-width="8"/>'
        '<path d="M6 0v6M-10 0v6" stroke="#f3e9d2" stroke-width="3"/>'))
    P.append(piece('museum_cat_steam',
        '<path d="M4-80q-8-10 0-20q8-10 0-20M18-78q-6-8 0-16q6-8 0-16" fill="none" stroke="#f3e9d2" stroke-width="2.5" opacity=".6"/>',
        hand=False))
    # the protagonist asleep on a bench: its legs hanging, its lantern turned down
    P.append(piece('museum_robo_sit_legs',
        '<path d="M-18-30v18M18-30v18" stroke-width="13"/><path d="M-18-30v18M18-30v18" stroke="#9fb0b8" stroke-width="7"/>'
        '<path d="M-8 0v-16h-20q-16 4-16 16zM8 0v-16h20q16 4 16 16z" fill="#6b4a38"/>'))
    P.append(piece('museum_robo_dim',
        '<g transform="rotate(-5 0 -160)"><path d="M-40-168q-22-40-4-80h88q18 40-4 80z" fill="#1d2440" stroke="none" opacity=".5"/></g>',
        hand=False))
    P.append(piece('museum_zz',
        '<path d="M0 0h12l-12 14h12M20-24h9l-9 10h9" fill="none" stroke="#f3e9d2" stroke-width="2.5" opacity=".8"/>', hand=False))
    defs = HAND + PATCH
    return doc('-260 -420 520 440', "Stage 12's folk: the clinician on its stool (feet of the stool on the origin), "
               'its second pose with the stethoscope held out, the tin hot-water-bottle cat awake and curled up, and '
               'the pieces that sit the protagonist down asleep.', defs, P)


if __name__ == '__main__':
    with open(os.path.join(HERE, 'museum.svg'), 'w', encoding='utf-8') as f:
        f.write(room())
    with open(os.path.join(HERE, 'folk.svg'), 'w', encoding='utf-8') as f:
        f.write(folk())


# ---------------------------------------------------------------- the parts

BACK = ['museum_wall', 'museum_floor', 'museum_rug', 'museum_lamps', 'museum_sky', 'museum_window']
EXHIBITS = ['museum_painting', 'museum_clock', 'museum_clock_tick', 'museum_bell', 'museum_gramophone',
            'museum_anchor', 'museum_labels', 'museum_shadows', 'museum_plinth', 'museum_suit', 'museum_suit_frost', 'museum_moon']
WARM = [n for n in EXHIBITS if n != 'museum_suit_frost']  # once the pane is stopped
LAYER = 'layer = { rect = [-100, -700, 840, 1400], color = "#ffffff", alpha = 0 }'


def layers(clip, names, prefix='', color=None):
    out = []
    for n in names:
        out.append('[[%s.layer]]\nname = "%s%s"\nsymbol = "%s"\n' % (clip, prefix, n.replace('museum_', ''), n))
        if color:
            out.append('keys = [ { frame = 1, color = %s } ]\n' % color)
        out.append('\n')
    return ''.join(out)


def layer(clip, name, symbol, instance=None, x=None, y=None):
    s = '[[%s.layer]]\nname = "%s"\nsymbol = "%s"\n' % (clip, name, symbol)
    if instance:
        s += 'instance = "%s"\n' % instance
    if x is not None:
        s += 'keys = [ { frame = 1, x = %g, y = %g } ]\n' % (x, y)
    return s + '\n'


def shapes(clip, rects):
    body = ', '.join('%s = { rect = [%d, %d, %d, %d], color = "#ffffff", alpha = 0 }' % ((n,) + r)
                     for n, r in rects.items())
    return 'shapes = { %s, %s }\n\n' % (body, LAYER)


def hero(clip):
    return layer(clip, 'protagonist', 'robo_1', 'robo_1', 560, 800) + layer(clip, 'glow', 'museum_glow')


def answer(clip):
    return ('[[%s.layer]]\nname = "answer"\nsymbol = "layer"\ninstance = "_otherArea"\n'
            'keys = [ { frame = 1, y = 560 } ]\n\n' % clip)


SUIT = (80, 330, 144, 396)       # the diving suit and its plinth
BELL = (256, 236, 130, 184)
CLOCK = (419, 296, 92, 330)
GRAMOPHONE = (522, 270, 124, 176)
ANCHOR = (376, 606, 124, 168)
VENT = (106, 640, 88, 88)        # the vent at the plinth's foot
DOCTOR = (226, 404, 150, 390)    # the clinician on its stool


def parts():
    out = ['# Stage 12\'s parts, written by draw.py: the hall behind, the folk, the near rope and\n'
           '# the protagonist, the answer layer over all, wide and tall enough for every screen.\n\n']
    # Question 1: which exhibit groans? Listen to each in turn: the five talk
    # areas answer, and the diving suit's (talk area 2) is also the target.
    c = 'museum_part_1'
    out.append('[%s]\nclass = "STAGE_MUSEUM_1"\n' % c)
    out.append(shapes(c, {'suit': SUIT, 'bell': BELL, 'clock': CLOCK, 'gramophone': GRAMOPHONE,
                          'anchor': ANCHOR}))
    out.append(layers(c, BACK + ['museum_draught_blow'] + EXHIBITS))
    out.append(hero(c) + layer(c, 'rope', 'museum_rope'))
    out.append(layer(c, 'target', 'suit', '_targetArea1'))
    for n, s in enumerate(['bell', 'suit', 'clock', 'gramophone', 'anchor'], 1):
        out.append(layer(c, 'talk_' + s, s, '_talkArea%d' % n))
    out.append(answer(c))
    # Question 2: where is the voice? In the dark vent under the plinth, where
    # the tail shows after the meow.
    c = 'museum_part_2'
    out.append('[%s]\nclass = "STAGE_MUSEUM_2"\n' % c)
    out.append(shapes(c, {'vent': VENT}))
    out.append(layers(c, BACK + ['museum_draught_blow'] + EXHIBITS))
    out.append(layer(c, 'doctor', 'museum_doc_listen', 'robo_2', 300, 790))
    out.append(layer(c, 'listen', 'museum_q2_listen', '_anim1'))
    out.append(hero(c) + layer(c, 'rope', 'museum_rope'))
    out.append(layer(c, 'vent', 'vent', '_targetArea1'))
    out.append(answer(c))
    # Question 3: where will the cat sleep tonight? By the coldest of all, the
    # clinician, once its blanket is in the broken pane.
    c = 'museum_part_3'
    out.append('[%s]\nclass = "STAGE_MUSEUM_3"\n' % c)
    out.append(shapes(c, {'doctor': DOCTOR}))
    out.append(layers(c, BACK + WARM))
    out.append(layer(c, 'doctor', 'museum_doc', 'robo_2', 300, 790))
    out.append(layer(c, 'out', 'museum_q3_out', '_anim1'))
    out.append(layer(c, 'plug', 'museum_q3_plug', '_anim2'))
    out.append(hero(c) + layer(c, 'rope', 'museum_rope'))
    out.append(layer(c, 'doctor_area', 'doctor', '_targetArea1'))
    out.append(answer(c))
    # The end: the cat crosses to the clinician's knees.
    c = 'museum_part_end'
    out.append('[%s]\nclass = "STAGE_MUSEUM_END"\nshapes = { %s }\n\n' % (c, LAYER))
    out.append(layers(c, BACK + ['museum_plug'] + WARM))
    out.append(layer(c, 'doctor', 'museum_doc', 'robo_2', 300, 790))
    out.append(hero(c))
    out.append(layer(c, 'lap', 'museum_end_lap', '_anim1'))
    out.append(layer(c, 'rope', 'museum_rope'))
    out.append(answer(c))
    # The after, the same night before dawn. The room as the end left it; at
    # the middle of the first animation, the deep hour over it (bg_2 behind,
    # bg_3 in front), the two asleep, the moonlight on the bench.
    c = 'museum_part_after'
    out.append('[%s]\nclass = "STAGE_MUSEUM_AFTER"\nshapes = { %s }\n\n' % (c, LAYER))
    out.append(layers(c, BACK + ['museum_plug'] + WARM))
    out.append(layer(c, 'doctor', 'museum_doc', 'robo_2', 300, 790))
    out.append(layer(c, 'lapcat', 'museum_cat_sleep', None, 304, 640))
    out.append(hero(c) + layer(c, 'rope', 'museum_rope'))
    out.append(layer(c, 'deep_back', 'museum_after_back', 'bg_2'))
    out.append(layer(c, 'dawn', 'museum_after_dawn', '_anim3'))
    out.append(layer(c, 'frost_panes', 'museum_frost_panes', 'mc_1'))
    out.append(layer(c, 'deep_front', 'museum_after_front', 'bg_3'))
    out.append(layer(c, 'doze', 'museum_doc_doze', 'robo_2_2', 300, 790))
    out.append(layer(c, 'asleep', 'museum_robo_asleep', 'robo_1_2', 560, 712))
    out.append(layer(c, 'benchcat', 'museum_cat_sleep', 'mc_2', 486, 702))
    out.append(layer(c, 'awake', 'museum_doc', 'robo_2_3', 300, 790))
    out.append(layer(c, 'send', 'museum_after_send', '_anim2'))
    out.append(layer(c, 'dim', 'museum_after_dim', '_anim1'))
    # the deep hour's two halves, darkened
    dark = '[0.5, 0.55, 0.74, 1, 0, 0, 0, 0]'
    out.append('[museum_after_back]\n\n' + layers('museum_after_back', BACK + ['museum_plug'], color=dark))
    out.append('[museum_after_front]\n\n' + layers('museum_after_front', WARM[:1] + ['museum_painting_eyes'] + WARM[1:] + ['museum_bench', 'museum_rope'], color=dark))
    return ''.join(out)


if __name__ == '__main__':
    with open(os.path.join(HERE, 'parts.clips.toml'), 'w', encoding='utf-8') as f:
        f.write(parts())
