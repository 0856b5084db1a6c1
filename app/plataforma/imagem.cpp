/*
 * Decodes PNG bytes through a GdkPixbuf loader into an Imagem whose rows are packed tightly as
 * 8-bit RGBA, dropping any row padding.
 */
#include "app/plataforma/imagem.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace lumora::plataforma {

std::optional<Imagem> decodificar_png(std::string_view bytes) {
  GdkPixbufLoader* leitor = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (leitor == nullptr) return std::nullopt;
  // Both steps must succeed. close is still called after a failed write, so the loader is always
  // finished before it is released.
  const bool lido = gdk_pixbuf_loader_write(leitor, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  const bool fechado = gdk_pixbuf_loader_close(leitor, nullptr);
  // The pixbuf belongs to the loader; it is freed when the loader is unreferenced at the end.
  GdkPixbuf* original = lido && fechado ? gdk_pixbuf_loader_get_pixbuf(leitor) : nullptr;
  std::optional<Imagem> imagem;
  // Only 8-bit samples are copied; any other depth, or a failed decode, gives nothing.
  if (original != nullptr && gdk_pixbuf_get_bits_per_sample(original) == 8) {
    // Either branch leaves one reference that this code owns, so the single unref below is correct
    // for both. The added alpha channel is opaque, because FALSE substitutes no colour.
    GdkPixbuf* rgba = gdk_pixbuf_get_has_alpha(original) ? g_object_ref(original)
                                                         : gdk_pixbuf_add_alpha(original, FALSE, 0, 0, 0);
    Imagem i{gdk_pixbuf_get_width(rgba), gdk_pixbuf_get_height(rgba), {}};
    // Rows may be padded. With a 3-pixel row and a rowstride of 16, each row copies 12 bytes and
    // skips 4.
    const int passo = gdk_pixbuf_get_rowstride(rgba);
    const guint8* pixels = gdk_pixbuf_read_pixels(rgba);
    for (int linha = 0; linha < i.altura; ++linha)
      i.rgba.insert(i.rgba.end(), pixels + linha * passo, pixels + linha * passo + i.largura * 4);
    g_object_unref(rgba);
    imagem = std::move(i);
  }
  // Releasing the loader also releases the original pixbuf it owns.
  g_object_unref(leitor);
  return imagem;
}

}  // namespace lumora::plataforma
