#pragma once
// What the words reader asks of the main window; the main window implements it.

namespace zelto {

class KaraokeWindowHooks {
 public:
  virtual ~KaraokeWindowHooks() = default;

  // Enables the menus and toolbar buttons from the player's state.
  virtual void AbilitaFunzioni() = 0;

  // The "Song &Properties" menu entry (mnuVisInfo).
  virtual bool MnuVisInfoEnabled() const = 0;
  virtual void SetMnuVisInfoEnabled(bool enabled) = 0;

  // A button of the main toolbar, counted from 1.
  virtual void SetToolbarButtonEnabled(int button, bool enabled) = 0;
};

}  // namespace zelto
