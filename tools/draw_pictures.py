#!/usr/bin/python3
"""Draws the pictures the program shows, into resources/pictures/.

    /usr/bin/python3 tools/draw_pictures.py [OUTPUT_FOLDER]

Needs Pillow (Debian: python3-pil) and the DejaVu fonts (fonts-dejavu-core).
Every picture is drawn here from scratch, so this script is the one source of
them: change a drawing here, run the script and commit its output together
with it. The output does not depend on the time or the machine beyond the
installed Pillow and fonts.

Pictures:
  Variabelen-Transp.gif   285 x 204  hinge sketch with its variables, transparent
  Web16x16.png             16 x 16   globe (link to the web site)
  Mail16x16.png            16 x 16   envelope (mail to the maker)
  us.png, de.png, fr.png, es.png, nl.png   16 x 16   language flags
  nl@2x.png, nl@3x.png     32 x 32, 48 x 48   the Dutch flag for high-resolution screens

Small pictures are drawn at a multiple of their size and reduced with an area
filter, which gives clean anti-aliased edges; the flags are drawn straight on
the pixel grid so their stripes stay sharp.
"""
import math
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")


def font(name: str, size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(FONT_DIR / name), size)


# ---------------------------------------------------------------------------
# Flags: 16 x 12 flag centred in a transparent 16 x 16 icon, times the scale.

FLAG_W, FLAG_H, ICON = 16, 12, 16

RED_NL = (174, 28, 40)
BLUE_NL = (33, 70, 139)
RED_US = (178, 34, 52)
BLUE_US = (60, 59, 110)
BLACK_DE = (0, 0, 0)
RED_DE = (221, 0, 0)
GOLD_DE = (255, 206, 0)
BLUE_FR = (0, 35, 149)
RED_FR = (237, 41, 57)
RED_ES = (170, 21, 27)
YELLOW_ES = (241, 191, 0)
WHITE = (255, 255, 255)


def horizontal_bands(colours, weights):
    """Flag painter for bands across the flag; weights give their heights."""
    total = sum(weights)

    def paint(px, w, h):
        for y in range(h):
            pos = (y + 0.5) / h * total
            acc = 0
            for colour, weight in zip(colours, weights):
                acc += weight
                if pos < acc:
                    break
            for x in range(w):
                px[x, y] = colour + (255,)

    return paint


def vertical_bands(colours):
    def paint(px, w, h):
        n = len(colours)
        for x in range(w):
            colour = colours[min(n - 1, int((x + 0.5) / w * n))]
            for y in range(h):
                px[x, y] = colour + (255,)

    return paint


def paint_us(px, w, h):
    # Thirteen stripes, red first and last, sampled at the pixel centres.
    for y in range(h):
        stripe = int((y + 0.5) / h * 13)
        colour = RED_US if stripe % 2 == 0 else WHITE
        for x in range(w):
            px[x, y] = colour + (255,)
    # Blue canton over the top seven stripes, two fifths of the width, with
    # white stars set in the usual staggered rows.
    cw = round(w * 0.44)
    ch = round(h * 7 / 13)
    for y in range(ch):
        for x in range(cw):
            px[x, y] = BLUE_US + (255,)
    step = max(2, round(w / 8))
    row = 0
    y = step // 2
    while y < ch - 1 or (row == 0 and y < ch):
        x = step // 2 + (step // 2 if row % 2 else 0)
        while x < cw - 1:
            px[x, y] = WHITE + (255,)
            x += step
        y += max(1, step // 2 + (1 if step > 2 else 0))
        row += 1


def paint_es(px, w, h):
    horizontal_bands([RED_ES, YELLOW_ES, RED_ES], [1, 2, 1])(px, w, h)
    # A plain hint of the coat of arms on the hoist side of the yellow band.
    s = w / FLAG_W
    x0, x1 = round(3.5 * s), round(6.5 * s)
    y0, y1 = round(4.5 * s), round(7.5 * s)
    for y in range(y0, y1):
        for x in range(x0, x1):
            left = x < (x0 + x1) / 2
            px[x, y] = ((173, 21, 25) if left else (196, 120, 20)) + (255,)


FLAGS = {
    "us": paint_us,
    "nl": horizontal_bands([RED_NL, WHITE, BLUE_NL], [1, 1, 1]),
    "de": horizontal_bands([BLACK_DE, RED_DE, GOLD_DE], [1, 1, 1]),
    "fr": vertical_bands([BLUE_FR, WHITE, RED_FR]),
    "es": paint_es,
}


def draw_flag(code: str, scale: int) -> Image.Image:
    w, h = FLAG_W * scale, FLAG_H * scale
    flag = Image.new("RGBA", (w, h))
    FLAGS[code](flag.load(), w, h)
    # A soft grey rim keeps white parts apart from a light menu background.
    rim = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(rim).rectangle([0, 0, w - 1, h - 1], outline=(60, 60, 60, 110), width=max(1, scale // 2))
    flag = Image.alpha_composite(flag, rim)
    icon = Image.new("RGBA", (ICON * scale, ICON * scale), (0, 0, 0, 0))
    icon.paste(flag, (0, (ICON - FLAG_H) * scale // 2))
    return icon


# ---------------------------------------------------------------------------
# The two 16 x 16 link icons, drawn eight times larger and reduced.

SS_ICON = 8


def reduce(img: Image.Image, size) -> Image.Image:
    return img.resize(size, Image.BOX)


def draw_globe() -> Image.Image:
    s = SS_ICON
    n = ICON * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Centred on a pixel centre so the equator and the middle meridian are
    # one sharp pixel wide.
    c = 7.5 * s
    r = 7.4 * s
    # Sea, lighter towards the upper left so the ball looks round.
    for i in range(int(r), 0, -1):
        t = i / r
        colour = (int(25 + 70 * (1 - t)), int(85 + 90 * (1 - t)), int(185 + 60 * (1 - t)), 255)
        off = (1 - t) * -1.8 * s
        d.ellipse([c - i + off, c - i + off, c + i + off, c + i + off], fill=colour)
    ball = Image.new("L", (n, n), 0)
    ImageDraw.Draw(ball).ellipse([c - r, c - r, c + r, c + r], fill=255)
    # Grid of meridians and parallels.
    grid = Image.new("L", (n, n), 0)
    gd = ImageDraw.Draw(grid)
    lw = s
    gd.line([(c - r, c), (c + r, c)], fill=255, width=lw)
    gd.line([(c, c - r), (c, c + r)], fill=255, width=lw)
    gd.ellipse([c - 4.0 * s, c - r, c + 4.0 * s, c + r], outline=255, width=lw)
    for k in (-4.0, 4.0):
        yy = c + k * s
        half = math.sqrt(max(0.0, r * r - (k * s) ** 2))
        gd.line([(c - half, yy), (c + half, yy)], fill=255, width=lw)
    grid = ImageChops.multiply(grid, ball)
    img.paste((225, 240, 255, 255), (0, 0), Image.eval(grid, lambda v: v * 230 // 255))
    d = ImageDraw.Draw(img)
    d.ellipse([c - r, c - r, c + r, c + r], outline=(15, 45, 110, 255), width=s)
    return reduce(img, (ICON, ICON))


def draw_envelope() -> Image.Image:
    s = SS_ICON
    n = ICON * s
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Edges on whole pixels: columns 0 and 15, rows 3 and 12.
    left, right = 0, ICON * s - 1
    top, bottom = 3 * s, 13 * s - 1
    lw = int(1.0 * s)
    ink = (70, 80, 95, 255)
    d.rectangle([left, top, right, bottom], fill=(250, 246, 228, 255))
    # Lower folds, then the closed flap with its point in the middle.
    d.line([(left, bottom), (c := (left + right) / 2, top + 0.55 * (bottom - top)), (right, bottom)],
           fill=(150, 150, 140, 255), width=int(0.7 * s))
    d.polygon([(left, top), (right, top), (c, top + 0.62 * (bottom - top))], fill=(236, 228, 200, 255))
    d.line([(left, top), (c, top + 0.62 * (bottom - top)), (right, top)], fill=ink, width=lw, joint="curve")
    d.rectangle([left, top, right, bottom], outline=ink, width=lw)
    return reduce(img, (ICON, ICON))


# ---------------------------------------------------------------------------
# The hinge sketch. Coordinates are in picture pixels (285 x 204); the sketch
# is drawn SS times larger and reduced.

SKETCH_W, SKETCH_H = 285, 204
SS = 4

# Plate seen from the front, with its depth (the thickness t) drawn receding
# up and to the right. Straight lines lie on pixel centres (x.5) so they stay
# sharp after reduction.
X_WALL, X_END = 30.5, 228.5
Y_TOP, Y_BOT = 72.5, 128.5
XC = 96.5                 # centre line of the two notches (the hinge axis)
R1, R2 = 20.0, 26.0       # notch radii: top notch D1, bottom notch D2
DEPTH = (18.0, -12.0)     # receding direction of the thickness
WEB_Y = (Y_TOP + R1 + Y_BOT - R2) / 2
DEFLECT = 17.0            # travel of the lever end in the sketch

FACE = (206, 216, 229, 255)
TOP = (231, 237, 245, 255)
SIDE = (160, 176, 196, 255)
INK = (25, 30, 40, 255)
DIM = (20, 60, 140, 255)   # dimension lines and labels
PHANTOM = (90, 95, 105, 255)
MATTE = (239, 239, 239)    # window background that soft edges are blended with


def P(x, y):
    return (x * SS, y * SS)


def arc(cx, cy, r, a0, a1, steps=72):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def shifted(pts, f):
    return [(x + DEPTH[0] * f, y + DEPTH[1] * f) for x, y in pts]


def rotate(pts, cx, cy, angle):
    ca, sa = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def arrow_head(d, tip, direction, colour, length=6.0, half=2.2):
    dx, dy = direction
    m = math.hypot(dx, dy)
    dx, dy = dx / m, dy / m
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    d.polygon([P(*tip), P(bx - dy * half, by + dx * half), P(bx + dy * half, by - dx * half)], fill=colour)


def line(d, pts, colour, width=1.0):
    d.line([P(*p) for p in pts], fill=colour, width=max(1, round(width * SS)), joint="curve")


def dashed(d, a, b, colour, dash, gap, width=1.0, pattern=None):
    """Dashed line from a to b; pattern is a list of (on, off) lengths."""
    pattern = pattern or [(dash, gap)]
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    pos, k = 0.0, 0
    while pos < length:
        on, off = pattern[k % len(pattern)]
        end = min(length, pos + on)
        line(d, [(a[0] + ux * pos, a[1] + uy * pos), (a[0] + ux * end, a[1] + uy * end)], colour, width)
        pos = end + off
        k += 1


def dimension(d, a, b, colour=DIM, inside=True):
    """Dimension line from a to b with arrow heads at both ends. With inside
    False the arrows sit outside the (too short) span and point inwards."""
    line(d, [a, b], colour)
    dx, dy = b[0] - a[0], b[1] - a[1]
    if inside:
        arrow_head(d, b, (dx, dy), colour)
        arrow_head(d, a, (-dx, -dy), colour)
    else:
        m = math.hypot(dx, dy)
        ux, uy = dx / m, dy / m
        line(d, [(a[0] - ux * 9, a[1] - uy * 9), a], colour)
        line(d, [b, (b[0] + ux * 9, b[1] + uy * 9)], colour)
        arrow_head(d, a, (ux, uy), colour)
        arrow_head(d, b, (-ux, -uy), colour)


LABEL_FONT = font("DejaVuSans-Oblique.ttf", 12 * SS)
SUB_FONT = font("DejaVuSans.ttf", 8 * SS)


def label(d, text, sub, centre):
    """Writes a variable name (oblique) with an optional subscript, centred on
    the given point."""
    w_main = d.textlength(text, font=LABEL_FONT)
    w_sub = d.textlength(sub, font=SUB_FONT) if sub else 0
    total = w_main + w_sub + (0.5 * SS if sub else 0)
    x = centre[0] * SS - total / 2
    asc, _ = LABEL_FONT.getmetrics()
    y = centre[1] * SS - (asc * 0.72) / 2 - asc * 0.28
    d.text((x, y), text, font=LABEL_FONT, fill=DIM)
    if sub:
        d.text((x + w_main + 0.5 * SS, y + asc * 0.55), sub, font=SUB_FONT, fill=DIM)


def label_box(text, sub, centre, pad=1.5):
    """Picture-pixel box around a label, for clearing lines behind it."""
    probe = ImageDraw.Draw(Image.new("L", (1, 1)))
    w = (probe.textlength(text, font=LABEL_FONT) + (probe.textlength(sub, font=SUB_FONT) + 0.5 * SS if sub else 0)) / SS
    h = 11.0
    return (centre[0] - w / 2 - pad, centre[1] - h / 2 - pad, centre[0] + w / 2 + pad, centre[1] + h / 2 + pad)


def draw_sketch() -> Image.Image:
    W, H = SKETCH_W * SS, SKETCH_H * SS
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))

    # Front face: plate from the wall to the lever end, top notch (D1) cut
    # from above, bottom notch (D2) from below, the web h left between them.
    front = [(X_WALL, Y_TOP)]
    front += arc(XC, Y_TOP, R1, 180, 0)            # 180 deg (left) via 90 deg (lowest point) to 0 deg
    front += [(X_END, Y_TOP), (X_END, Y_BOT)]
    front += arc(XC, Y_BOT, R2, 0, -180)           # 0 deg (right) via -90 deg (highest point) to left
    front += [(X_WALL, Y_BOT)]

    # The solid: the front face swept along its depth.
    solid = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(solid)
    steps = int(math.hypot(*DEPTH) * SS)
    for i in range(steps + 1):
        sd.polygon([P(*p) for p in shifted(front, i / steps)], fill=255)
    img.paste(SIDE, (0, 0), solid)

    d = ImageDraw.Draw(img)
    # Flat top faces either side of the top notch, and the end face of the lever.
    top_left = [(X_WALL, Y_TOP), (XC - R1, Y_TOP)]
    top_right = [(XC + R1, Y_TOP), (X_END, Y_TOP)]
    for a, b in (top_left, top_right):
        d.polygon([P(*a), P(*b), P(*shifted([b], 1)[0]), P(*shifted([a], 1)[0])], fill=TOP)
    end_face = [(X_END, Y_TOP), (X_END, Y_BOT)]
    d.polygon([P(*end_face[0]), P(*end_face[1]), P(*shifted([end_face[1]], 1)[0]),
               P(*shifted([end_face[0]], 1)[0])], fill=(182, 196, 214, 255))
    d.polygon([P(*p) for p in front], fill=FACE)

    # Edges: the outline of the whole solid, the front face and the receding
    # edges at the corners.
    edge = ImageChops.subtract(solid, solid.filter(ImageFilter.MinFilter(5)))
    img.paste(INK, (0, 0), edge)
    line(d, front + [front[0]], INK, 1.1)
    for corner in [(X_WALL, Y_TOP), (XC - R1, Y_TOP), (XC + R1, Y_TOP), (X_END, Y_TOP), (X_END, Y_BOT)]:
        line(d, [corner, shifted([corner], 1)[0]], INK, 1.0)

    # Fixed side: the plate is clamped in a wall on the left.
    wall_top, wall_bot = 58.0, 142.0
    line(d, [(X_WALL, wall_top), (X_WALL, wall_bot)], INK, 1.4)
    y = wall_top + 2
    while y < wall_bot + 1:
        line(d, [(X_WALL, y), (X_WALL - 8, y + 8)], INK, 0.7)
        y += 6

    # The lever bent down about the web (phantom line), its end moved by dZ.
    angle = math.atan2(DEFLECT, X_END - XC)
    bent = rotate([(XC + R1 + 2, Y_TOP), (X_END, Y_TOP), (X_END, Y_BOT), (XC + R2 + 2, Y_BOT)], XC, WEB_Y, angle)
    for a, b in zip(bent, bent[1:]):
        dashed(d, a, b, PHANTOM, 5, 3)
    end_bot = bent[2]

    # Centre line of the notches.
    labels = []
    dashed(d, (XC, 24), (XC, 192), INK, 0, 0, pattern=[(9, 2), (1.5, 2)])

    # D1: width of the top notch, above the plate.
    y_d1 = 36.5
    for x in (XC - R1, XC + R1):
        line(d, [(x, Y_TOP - 3), (x, y_d1 - 4)], DIM)
    dimension(d, (XC - R1, y_d1), (XC + R1, y_d1))
    labels.append(("D", "1", (XC, y_d1 - 10)))

    # D2: width of the bottom notch, below the plate.
    y_d2 = 150.5
    for x in (XC - R2, XC + R2):
        line(d, [(x, Y_BOT + 3), (x, y_d2 + 4)], DIM)
    dimension(d, (XC - R2, y_d2), (XC + R2, y_d2))
    labels.append(("D", "2", (XC - 13, y_d2 + 10)))

    # h: the web between the notches, arrows from outside.
    dimension(d, (XC, Y_TOP + R1), (XC, Y_BOT - R2), inside=False)
    labels.append(("h", "", (XC + 16, WEB_Y)))

    # L: from the hinge axis to the end of the lever.
    y_l = 180.5
    line(d, [(X_END, Y_BOT + 3), (X_END, y_l + 4)], DIM)
    dimension(d, (XC, y_l), (X_END, y_l))
    labels.append(("L", "", ((XC + X_END) / 2, y_l - 9)))

    # dZ: travel of the lever end, at the right.
    x_dz = 252.5
    line(d, [(X_END + 3, Y_BOT), (x_dz + 4, Y_BOT)], DIM)
    line(d, [(end_bot[0] + 3, end_bot[1]), (x_dz + 4, end_bot[1])], DIM)
    dimension(d, (x_dz, Y_BOT), (x_dz, end_bot[1]), inside=False)
    labels.append(("dZ", "", (x_dz + 16, (Y_BOT + end_bot[1]) / 2)))

    # t: the thickness, along the receding top edge of the lever end.
    a, b = (X_END, Y_TOP), shifted([(X_END, Y_TOP)], 1)[0]
    nx, ny = -DEPTH[1], DEPTH[0]
    m = math.hypot(nx, ny)
    nx, ny = -nx / m, -ny / m      # outward normal, up and to the left
    off = 8.0
    for p in (a, b):
        line(d, [(p[0] + nx * 2, p[1] + ny * 2), (p[0] + nx * (off + 3), p[1] + ny * (off + 3))], DIM)
    dimension(d, (a[0] + nx * off, a[1] + ny * off), (b[0] + nx * off, b[1] + ny * off))
    mid = ((a[0] + b[0]) / 2 + nx * (off + 10), (a[1] + b[1]) / 2 + ny * (off + 10))
    labels.append(("t", "", mid))

    # Labels last, each on a cleared patch so no line runs through its text.
    for text, sub, centre in labels:
        x0, y0, x1, y1 = label_box(text, sub, centre)
        # A label on the plate keeps the plate colour behind it.
        base = FACE if solid.getpixel(P(*centre)) else (0, 0, 0, 0)
        d.rectangle([round(x0 * SS), round(y0 * SS), round(x1 * SS), round(y1 * SS)], fill=base)
        label(d, text, sub, centre)

    small = reduce(img, (SKETCH_W, SKETCH_H))
    return to_transparent_gif(small)


def to_transparent_gif(img: Image.Image) -> Image.Image:
    """GIF holds one fully transparent colour and no partial transparency:
    soft edges are blended with the window background and then kept or
    dropped by their coverage."""
    rgba = img.load()
    w, h = img.size
    opaque = Image.new("RGB", (w, h), MATTE)
    mask = Image.new("L", (w, h), 0)
    op, mp = opaque.load(), mask.load()
    for y in range(h):
        for x in range(w):
            r, g, b, a = rgba[x, y]
            if a >= 80:
                f = a / 255
                op[x, y] = tuple(round(c * f + m * (1 - f)) for c, m in zip((r, g, b), MATTE))
                mp[x, y] = 255
    pal = opaque.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.Dither.NONE)
    palette = pal.getpalette()[: 255 * 3]
    palette += [255, 0, 255]          # index 255: the transparent colour
    pal.putpalette(palette)
    pp = pal.load()
    for y in range(h):
        for x in range(w):
            if not mp[x, y]:
                pp[x, y] = 255
    pal.info["transparency"] = 255
    return pal


# ---------------------------------------------------------------------------

def main() -> None:
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "pictures"
    out.mkdir(parents=True, exist_ok=True)

    draw_sketch().save(out / "Variabelen-Transp.gif", transparency=255)
    draw_globe().save(out / "Web16x16.png")
    draw_envelope().save(out / "Mail16x16.png")
    for code in ("us", "de", "fr", "es", "nl"):
        draw_flag(code, 1).save(out / f"{code}.png")
    draw_flag("nl", 2).save(out / "nl@2x.png")
    draw_flag("nl", 3).save(out / "nl@3x.png")
    print(f"pictures written to {out}")


if __name__ == "__main__":
    main()
