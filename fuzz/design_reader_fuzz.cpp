// Fuzz target: any bytes through the design-file reader. Whatever is read must write and read
// back to the same bytes, and nothing may crash, hang or allocate beyond the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/byte_stream.h"
#include "model/design_file.h"

namespace {

std::vector<std::uint8_t> WriteChain(const orvane::CObjectChain& chain) {
    orvane::CByteWriter writer;
    const auto& objects = chain.Objects();
    for (std::size_t i = 0; i + 1 < objects.size(); ++i)
        objects[i]->m_next = objects[i + 1].get();
    if (!objects.empty())
        objects.back()->m_next = nullptr;
    orvane::WriteDesign(writer, objects.empty() ? nullptr : objects.front().get());
    for (const auto& object : objects)
        object->m_next = nullptr;
    return writer.TakeBytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::CObjectChain chain;
    orvane::CByteReader reader(std::span<const std::uint8_t>(data, size));
    if (orvane::ReadDesign(reader, chain) < 0)
        return 0;

    const std::vector<std::uint8_t> first = WriteChain(chain);
    orvane::CObjectChain again;
    orvane::CByteReader rereader(first);
    if (orvane::ReadDesign(rereader, again) < 0 || again.m_droppedRecords != 0)
        std::abort();
    if (WriteChain(again) != first)
        std::abort();
    return 0;
}
