#pragma once
// The main window's index commands, which the song chooser's Reload and Rebuild commands run.

namespace zelto {

class IndexCommands {
 public:
  virtual ~IndexCommands() = default;
  // Reload index: the song list read again from the index file.
  virtual void RileggiDB() = 0;
  // Update index: after the user agrees, the index rebuilt from the song files.
  virtual void SincronizzaDB() = 0;
};

}  // namespace zelto
