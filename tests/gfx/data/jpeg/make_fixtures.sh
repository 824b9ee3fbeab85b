#!/bin/sh
# Remakes the JPEG test pictures and their reference decodes in this folder.
# Needs ImageMagick (convert) and libjpeg-turbo's cjpeg and jpegtran.
# The progressive and restart files are lossless rewrites of a baseline file, so they hold the very
# same coefficients and must decode to the very same pixels.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

convert rose: -crop 45x30+12+8 +repage "$tmp/rose.ppm"
for sampling in 444:1x1 422:2x1 420:2x2 440:1x2 411:4x1; do
  cjpeg -quality 90 -sample "${sampling#*:}" "$tmp/rose.ppm" > "rose_${sampling%%:*}.jpg"
done
cjpeg -quality 90 -grayscale "$tmp/rose.ppm" > rose_grey.jpg
cjpeg -quality 90 -rgb "$tmp/rose.ppm" > rose_rgb.jpg
jpegtran -progressive rose_420.jpg > rose_420_progressive.jpg
jpegtran -restart 1B rose_420.jpg > rose_420_restart.jpg
jpegtran -progressive -restart 2B rose_444.jpg > rose_444_progressive_restart.jpg
jpegtran -progressive rose_grey.jpg > rose_grey_progressive.jpg
for name in rose_444 rose_422 rose_420 rose_440 rose_411 rose_grey rose_rgb; do
  convert "$name.jpg" "ppm:$name.ppm"
done

convert -size 64x48 gradient:red-blue -quality 90 gradient.jpg
convert -size 64x48 gradient:red-blue -quality 90 -interlace Plane gradient_progressive.jpg
