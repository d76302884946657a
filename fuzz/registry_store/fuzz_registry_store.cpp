// Reads arbitrary bytes as a registry store file. What the reader keeps of them, whole or
// damaged, must write back to a text that reads whole as the same tree, and writing that tree
// again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/registry/registry_store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelto;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto parsed = ParseRegistryStore(bytes);
  const std::string text = FormatRegistryStore(parsed.value);
  auto again = ParseRegistryStore(text);
  if (!again.ok() || !(again.value == parsed.value)) std::abort();
  if (FormatRegistryStore(again.value) != text) std::abort();
  return 0;
}
