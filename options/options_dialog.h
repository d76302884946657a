#pragma once
// The options dialog as the main window's Options command shows it.

namespace zelto {

class OptionsDialog {
 public:
  virtual ~OptionsDialog() = default;
  // Shows the dialog modally; it returns when the user closed it with OK, Cancel or the close
  // box. OK has then replaced and saved the settings.
  virtual void MostraModale() = 0;
};

}  // namespace zelto
