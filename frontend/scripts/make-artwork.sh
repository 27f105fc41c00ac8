#!/usr/bin/env bash
# Draws the portal's icons, logo and sign-in illustration with ImageMagick and
# writes them to frontend/public/. Run again after changing the drawing below:
#   bash frontend/scripts/make-artwork.sh
set -euo pipefail

command -v convert >/dev/null || { echo "ImageMagick's convert is required (apt-get install imagemagick)" >&2; exit 1; }

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../public"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

teal='#0F9F8F'
teal_dark='#0A6B60'
ink='#0F172A'
font="$(fc-match -f '%{file}' 'DejaVu Sans:bold' 2>/dev/null || echo DejaVu-Sans-Bold)"

# The mark: a white paw with a small teal cross on its pad, on a rounded teal tile.
# Drawn on a 1024 px canvas, shrunk for each use.
mark_paw() {
  cat <<'DRAW'
fill white
ellipse 512,640 215,175 0,360
ellipse 262,398 82,108 0,360
ellipse 420,270 88,116 0,360
ellipse 604,270 88,116 0,360
ellipse 762,398 82,108 0,360
fill #0F9F8F
rectangle 486,560 538,720
rectangle 432,614 592,666
DRAW
}

convert -size 1024x1024 xc:none \
  -fill "$teal" -draw 'roundrectangle 0,0 1023,1023 220,220' \
  -draw "$(mark_paw)" "$work/tile.png"

strip=(-strip -depth 8 -define png:exclude-chunks=date,time)

convert "$work/tile.png" -resize 512x512 "${strip[@]}" "$out/icon-512.png"
convert "$work/tile.png" -resize 256x256 "${strip[@]}" "$out/favicon.png"
# Apple's touch icons are shown on their own rounded mask, so this one is square and opaque.
convert -size 1024x1024 xc:"$teal" -draw "$(mark_paw)" -resize 180x180 "${strip[@]}" "$out/apple-touch-icon.png"

for size in 16 32 48 64 128 256; do
  convert "$work/tile.png" -resize "${size}x${size}" "${strip[@]}" "$work/icon-$size.png"
done
convert "$work"/icon-{16,32,48,64,128,256}.png "$out/favicon.ico"

# The wide logo (1254 x 559, transparent): a teal paw and the product name. Every
# drawn pixel is opaque on a transparent ground, so the sidebar can render it in
# plain white with a CSS filter.
convert -size 1024x1024 xc:none -draw "$(mark_paw | sed 's/^fill white$/fill #0F9F8F/; /^fill #0F9F8F$/,$ { /^rectangle/d }')" "$work/paw.png"
convert -size 1254x559 xc:none \
  \( "$work/paw.png" -resize 380x380 \) -geometry +40+90 -composite \
  -font "$font" -pointsize 178 -fill "$ink" -gravity West -annotate +465+0 'Clinora' \
  -gravity NorthWest -fill "$teal" -draw 'roundrectangle 472,400 1190,414 7,7' \
  "${strip[@]}" "$out/logo.png"

# The sign-in illustration: a dog and a cat on a soft teal field. Stored as a JPEG
# under the .png name that the sign-in page uses.
convert -size 960x720 gradient:'#E7F7F5'-'#C4ECE7' \
  -fill '#8FD9CF' -draw 'ellipse 480,700 520,120 0,360' \
  -fill "$teal" -draw 'ellipse 320,470 150,120 0,360' \
  -draw 'circle 320,300 320,195' \
  -fill "$teal_dark" -draw 'ellipse 225,265 45,90 -25,335' -draw 'ellipse 415,265 45,90 -155,205' \
  -fill white -draw 'circle 285,290 285,275' -draw 'circle 355,290 355,275' \
  -fill "$ink" -draw 'circle 285,292 285,284' -draw 'circle 355,292 355,284' -draw 'ellipse 320,335 18,12 0,360' \
  -fill '#F59E0B' -draw 'ellipse 650,500 115,100 0,360' \
  -draw 'circle 650,350 650,265' \
  -draw 'polygon 585,300 600,190 640,280' -draw 'polygon 715,300 700,190 660,280' \
  -fill white -draw 'circle 620,345 620,333' -draw 'circle 680,345 680,333' \
  -fill "$ink" -draw 'circle 620,347 620,341' -draw 'circle 680,347 680,341' -draw 'polygon 640,375 660,375 650,388' \
  -draw "push graphic-context translate 790,60 scale 0.13,0.13 $(mark_paw | sed 's/#0F9F8F/#C4ECE7/') pop graphic-context" \
  -draw "push graphic-context translate 90,560 scale 0.09,0.09 $(mark_paw | sed 's/#0F9F8F/#8FD9CF/') pop graphic-context" \
  -strip -quality 82 -sampling-factor 4:2:0 "jpg:$out/login-pets.png"

# The desktop bundle's icons (listed in the shell's application configuration).
icons="$here/../../shell/icons"
mkdir -p "$icons"
convert "$work/tile.png" -resize 32x32 "${strip[@]}" "$icons/32x32.png"
convert "$work/tile.png" -resize 128x128 "${strip[@]}" "$icons/128x128.png"
convert "$work/tile.png" -resize 256x256 "${strip[@]}" "$icons/128x128@2x.png"
cp "$out/favicon.ico" "$icons/icon.ico"
if command -v png2icns >/dev/null; then
  convert "$work/tile.png" -resize 512x512 "${strip[@]}" "$work/icns-512.png"
  png2icns "$icons/icon.icns" "$work/icns-512.png" "$icons/128x128.png" "$icons/32x32.png" >/dev/null
else
  echo "png2icns (Debian package icnsutils) not found: shell/icons/icon.icns left as it is" >&2
fi
