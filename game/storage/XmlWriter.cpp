/*
 * Picks the fixed declaration text by encoding; any value other than Utf16 gets the utf-8 one.
 */
#include "game/storage/XmlWriter.h"

namespace ringside {

std::string_view XmlWriter::Declaration(XmlEncoding encoding) {
    return encoding == XmlEncoding::Utf16 ? "<?xml version=\"1.0\" encoding=\"utf-16\"?>"
                                          : "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
}

}  // namespace ringside
