#include "tools/cloudgen/texture_painter.h"

#include "tools/cloudgen/layer_painter.h"
#include "tools/cloudgen/puff_painter.h"
#include "tools/cloudgen/special_painter.h"
#include "tools/cloudgen/texture_kind.h"

namespace alm::cloudgen {

std::optional<gfx::Bitmap> PaintTexture(const Look& look, const std::string& texture) {
  const std::optional<TextureKind> kind = KindOf(texture);
  if (!kind) return std::nullopt;
  const std::uint64_t seed = SeedFor(look.seed, texture.c_str());
  switch (kind->family) {
    case Family::Puff: return PaintPuff(look.puff, seed);
    case Family::JetTrail: return PaintJetTrails(seed);
    case Family::Fog: return PaintFog(seed);
    default: break;
  }
  const LayerOrder order{.coverage = CoverageFraction(kind->coverage), .above = kind->above, .seed = seed};
  return PaintLayer(LayerLookFor(look, kind->family), order);
}

}  // namespace alm::cloudgen
