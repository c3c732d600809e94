#!/bin/sh
# Prints the share of open sea in each picture: pixels within a few percent of the stage's sea
# (the shaded sea box and the camera's background, both drawn by the game), one line a picture.
#   tools/sea_share.sh docs/screens/stage1-fight.png ...
# Needs ImageMagick (convert).
set -e
for f in "$@"; do
  share=$(convert "$f" -alpha off \
    \( -clone 0 -fuzz 3% -fill white -opaque '#2B75B1' -fill black +opaque white \) \
    \( -clone 0 -fuzz 3% -fill white -opaque '#2F7FC1' -fill black +opaque white \) \
    -delete 0 -compose lighten -composite -colorspace gray -format '%[fx:mean*100]' info:)
  printf '%5.1f %%  %s\n' "$share" "$f"
done
