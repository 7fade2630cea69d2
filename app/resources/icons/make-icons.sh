#!/usr/bin/env bash
# Draws the application icon at 16, 24, 32, 48 and 256 pixels and packs them into propwright.ico.
# The design: a class-module page with its folded corner and a few lines of code, the getter's
# keyword in blue and the setter's in orange, and a round badge with a blue arrow out (get) above
# an orange arrow in (set). 16 px keeps only the page and its coloured lines.
# The PNGs and the .ico are committed; run this again after changing the drawing.
# Needs ImageMagick's convert and icoutils' icotool.
set -euo pipefail
cd "$(dirname "$0")"

for tool in convert icotool; do
    command -v "$tool" >/dev/null || { echo "make-icons.sh: $tool is missing (packages imagemagick, icoutils)" >&2; exit 1; }
done

# Each size is drawn at K times its final size, in final-pixel units, then averaged down, so a
# shape whose edges sit on whole pixels comes out crisp. ImageMagick fills a shape up to and
# including the sub-pixel on its right and bottom edge; those edges are pulled in by E.
K=8
E=$(awk -v k=$K 'BEGIN { print 1 / k }')

border='#34475e'; page='#ffffff'; fold='#c9d3df'
field='#7a8799'; get='#2d7ff9'; set='#f08a24'; body='#b4bfcc'
getlight='#6fb0ff'; setlight='#ffa24c'

# sheet X0 Y0 X1 Y1 EAR W R: the page (outer edges given) with a border W wide, corners of radius R
# and the top right corner folded down by EAR
sheet() {
    awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" -v d="$5" -v w="$6" -v r="$7" -v e="$E" \
        -v b="$border" -v p="$page" -v f="$fold" '
    function outline(colour, x0, y0, x1, y1, tx, ry, r) {
        printf "fill \"%s\" path \"M %g,%g L %g,%g L %g,%g L %g,%g Q %g,%g %g,%g L %g,%g Q %g,%g %g,%g L %g,%g Q %g,%g %g,%g Z\"\n",
            colour, x0 + r, y0, tx, y0, x1, ry, x1, y1 - r, x1, y1, x1 - r, y1,
            x0 + r, y1, x0, y1, x0, y1 - r, x0, y0 + r, x0, y0, x0 + r, y0
    }
    BEGIN {
        s = sqrt(2) - 1; ri = (r > w) ? r - w : 0
        printf "stroke none\n"
        outline(b, x0, y0, x1 - e, y1 - e, x1 - d, y0 + d, r)
        # the fold is drawn over the page, so the page itself is cut along the fold edge
        outline(p, x0 + w, y0 + w, x1 - w - e, y1 - w - e, x1 - d + w, y0 + d - w, ri)
        printf "fill \"%s\" polygon %g,%g %g,%g %g,%g\n", b, x1 - d, y0, x1 - d, y0 + d - e, x1 - e, y0 + d - e
        printf "fill \"%s\" polygon %g,%g %g,%g %g,%g\n", f, x1 - d + w, y0 + w * (2 + s), \
            x1 - d + w, y0 + d - w - e, x1 - w * (2 + s) - e, y0 + d - w - e
    }'
}

# bar COLOUR X0 Y0 X1 Y1 [ROUND]: one line of code; ROUND (0..1) rounds its ends
bar() {
    awk -v c="$1" -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" -v k="${6:-0}" -v e="$E" 'BEGIN {
        r = (y1 - y0) / 2 * k
        if (r > 0) printf "fill \"%s\" roundrectangle %g,%g %g,%g %g,%g\n", c, x0, y0, x1 - e, y1 - e, r, r
        else printf "fill \"%s\" rectangle %g,%g %g,%g\n", c, x0, y0, x1 - e, y1 - e
    }'
}

# disc CX CY R RING: the dark badge behind the get/set arrows, ringed in white to lift it off the page
disc() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v ring="$4" -v b="$border" 'BEGIN {
        printf "fill \"#ffffff\" circle %g,%g %g,%g\n", cx, cy, cx + r + ring, cy
        printf "fill \"%s\" circle %g,%g %g,%g\n", b, cx, cy, cx + r, cy
    }'
}

# arrow COLOUR TIP BASE TAIL Y0 Y1 HEAD: a horizontal arrow with its shaft from Y0 to Y1 and a head
# HEAD beyond the shaft on each side; it points left when TIP < TAIL
arrow() {
    awk -v c="$1" -v tip="$2" -v base="$3" -v tail="$4" -v y0="$5" -v y1="$6" -v h="$7" -v e="$E" 'BEGIN {
        if (tip < tail) { sx0 = base - e; sx1 = tail } else { sx0 = tail; sx1 = base + e }
        printf "fill \"%s\" rectangle %g,%g %g,%g\n", c, sx0, y0, sx1 - e, y1 - e
        printf "polygon %g,%g %g,%g %g,%g\n", tip, (y0 + y1) / 2, base, y0 - h, base, y1 + h - e
    }'
}

# steps COLOUR TIP TAIL Y0 Y1 HEAD: the same arrow for the small sizes, its head built from whole
# pixel columns that each reach one pixel further up and down than the one before
steps() {
    awk -v c="$1" -v tip="$2" -v tail="$3" -v y0="$4" -v y1="$5" -v h="$6" -v e="$E" 'BEGIN {
        d = (tip < tail) ? 1 : -1
        printf "fill \"%s\"\n", c
        for (i = 0; i <= h; i++) {
            x = (d > 0) ? tip + i : tip - 1 - i
            printf "rectangle %g,%g %g,%g\n", x, y0 - i, x + 1 - e, y1 + i - e
        }
        x = tip + d * (h + 1)
        if (d > 0) printf "rectangle %g,%g %g,%g\n", x, y0, tail - e, y1 - e
        else printf "rectangle %g,%g %g,%g\n", tail, y0, x - e, y1 - e
    }'
}

# render SIZE MVG: writes propwright-SIZE.png, 8-bit RGBA, without timestamps so a rerun that
# changes nothing leaves the files as they were
render() {
    local n=$1
    convert -size $((n * K))x$((n * K)) xc:none -draw "scale $K,$K
$2" -scale "$n"x"$n" -strip "PNG32:propwright-$n.png"
}

# Each size is laid out on its own pixel grid (all numbers are output pixels).
render 256 "$(sheet 26 12 202 240 56 8 10)
$(bar "$field" 56 62 122 78 1)
$(bar "$get" 56 102 96 118 1)  $(bar "$body" 106 102 168 118 1)
$(bar "$body" 76 134 140 150 1)
$(bar "$set" 56 166 96 182 1)  $(bar "$body" 106 166 134 182 1)
$(bar "$body" 76 198 124 214 1)
$(disc 190 192 50 8)
$(arrow "$getlight" 160 178 214 172 182 8)
$(arrow "$setlight" 220 202 166 202 212 8)"

render 48 "$(sheet 5 2 38 46 11 2 2)
$(bar "$field" 10 10 22 13 0.7)
$(bar "$get" 10 16 17 19 0.7)  $(bar "$body" 19 16 30 19 0.7)
$(bar "$body" 13 22 25 25 0.7)
$(bar "$set" 10 28 17 31 0.7)  $(bar "$body" 19 28 23 31 0.7)
$(bar "$body" 13 34 21 37 0.7)
$(disc 36 36 10 1.5)
$(arrow "$getlight" 29 33 42 31 33 3)
$(arrow "$setlight" 43 39 30 39 41 3)"

render 32 "$(sheet 3 1 25 31 8 1 1)
$(bar "$field" 7 7 15 9)
$(bar "$get" 7 11 11 13)  $(bar "$body" 13 11 20 13)
$(bar "$body" 9 15 17 17)
$(bar "$set" 7 19 11 21)  $(bar "$body" 13 19 16 21)
$(bar "$body" 9 23 14 25)
$(disc 24 24 7 1)
$(arrow "$getlight" 19 22 28 20 22 2)
$(arrow "$setlight" 29 26 20 26 28 2)"

# 24 px: the arrowheads are whole pixel steps; drawn smooth they blur into the badge.
render 24 "$(sheet 3 1 19 23 6 1 1)
$(bar "$field" 6 6 12 8)
$(bar "$get" 6 10 9 12)  $(bar "$body" 11 10 16 12)
$(bar "$set" 6 14 9 16)  $(bar "$body" 11 14 13 16)
$(disc 17.5 17.5 5.5 1)
$(steps "$getlight" 14 21 15 16 2)
$(steps "$setlight" 21 14 19 20 2)"

# 16 px: no room for the badge; the blue and orange lines carry the get/set idea.
render 16 "$(sheet 2 0 14 16 5 1 1)
$(bar "$field" 4 4 9 6)
$(bar "$get" 4 7 7 9) $(bar "$body" 8 7 11 9)
$(bar "$set" 4 10 7 12) $(bar "$body" 8 10 12 12)"

# The small sizes go in as bitmaps, which every Windows loader reads; 256 stays PNG to keep it small.
icotool -c -o propwright.ico propwright-16.png propwright-24.png propwright-32.png propwright-48.png \
    -r propwright-256.png
echo "Wrote propwright-{16,24,32,48,256}.png and propwright.ico"
