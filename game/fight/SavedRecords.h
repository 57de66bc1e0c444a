#pragma once
// The record type behind each saved key, for checking a text before it is written back (the save
// journal's texts at start-up): a text passes exactly when its owner's load would take it.
#include <string>

namespace ringside {

class SavedRecords {
  public:
    SavedRecords() = delete;

    // "" when text is a record its owner would load under key, else what is wrong with it (an
    // unknown key included). Fits XmlPath::RecordCheck.
    static std::string Problem(const std::string& key, const std::string& text);
};

}  // namespace ringside
