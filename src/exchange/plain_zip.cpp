// The copy through libzip, in memory: the old package is a read-only buffer source, the new
// one a buffer source that outlives its archive so that its bytes can be read out.
#include "exchange/plain_zip.h"

#include <zip.h>

#include <ctime>
#include <limits>

namespace orvane {
namespace {

// 1980-01-01 12:00 UTC: a valid ZIP date in every time zone.
constexpr std::time_t kEntryTime = 315576000;

// The one archive or source a scope owns; zip_discard and zip_source_free release them.
struct CArchive {
    zip_t* p = nullptr;
    ~CArchive() {
        if (p != nullptr)
            zip_discard(p);
    }
};
struct CSource {
    zip_source_t* p = nullptr;
    ~CSource() {
        if (p != nullptr)
            zip_source_free(p);
    }
};

// Copies every entry of from into to; empty when done, otherwise why not.
std::string CopyEntries(zip_t* from, zip_t* to) {
    const zip_int64_t count = zip_get_num_entries(from, 0);
    for (zip_int64_t k = 0; k < count; ++k) {
        const auto index = static_cast<zip_uint64_t>(k);
        zip_stat_t stat;
        if (zip_stat_index(from, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
            (stat.valid & ZIP_STAT_COMP_SIZE) == 0 ||
            stat.size >= std::numeric_limits<std::uint32_t>::max() ||
            stat.comp_size >= std::numeric_limits<std::uint32_t>::max())
            return "an entry of the package is too large for a plain ZIP";
        const char* name = zip_get_name(from, index, 0);
        // The whole entry from its start: libzip copies its compressed data unchanged.
        zip_source_t* entry = name == nullptr ? nullptr : zip_source_zip(to, from, index, 0, 0, -1);
        if (entry == nullptr)
            return zip_strerror(to);
        const zip_int64_t added = zip_file_add(to, name, entry, ZIP_FL_ENC_UTF_8);
        if (added < 0) {
            zip_source_free(entry);
            return zip_strerror(to);
        }
        if (zip_file_set_mtime(to, static_cast<zip_uint64_t>(added), kEntryTime, 0) != 0)
            return zip_strerror(to);
    }
    return {};
}

// The bytes a closed archive left in its buffer source.
std::optional<std::vector<std::uint8_t>> BytesOf(zip_source_t* source, std::string& error) {
    zip_stat_t stat;
    if (zip_source_open(source) != 0) {
        error = zip_error_strerror(zip_source_error(source));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        if (zip_source_read(source, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            error = zip_error_strerror(zip_source_error(source));
    } else {
        error = zip_error_strerror(zip_source_error(source));
    }
    zip_source_close(source);
    if (!error.empty())
        return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PlainZipCopy(std::span<const std::uint8_t> package,
                                                      std::string& error) {
    zip_error_t why;
    zip_error_init(&why);
    // The archive that opens it owns the old buffer source; a failed open leaves it to us.
    CSource oldBytes{zip_source_buffer_create(package.data(), package.size(), 0, &why)};
    CArchive from;
    if (oldBytes.p != nullptr)
        from.p = zip_open_from_source(oldBytes.p, ZIP_RDONLY | ZIP_CHECKCONS, &why);
    if (from.p == nullptr) {
        error = std::string("the package is no ZIP: ") + zip_error_strerror(&why);
        zip_error_fini(&why);
        return std::nullopt;
    }
    oldBytes.p = nullptr;
    CSource newBytes{zip_source_buffer_create(nullptr, 0, 0, &why)};
    CArchive to;
    if (newBytes.p != nullptr) {
        zip_source_keep(newBytes.p);  // its archive's close must leave it readable
        to.p = zip_open_from_source(newBytes.p, ZIP_TRUNCATE, &why);
        if (to.p == nullptr)
            zip_source_free(newBytes.p);  // the failed open did not take the kept reference
    }
    if (to.p == nullptr) {
        error = zip_error_strerror(&why);
        zip_error_fini(&why);
        return std::nullopt;
    }
    zip_error_fini(&why);
    error = CopyEntries(from.p, to.p);
    if (error.empty() && zip_close(to.p) != 0)
        error = zip_strerror(to.p);
    else if (error.empty())
        to.p = nullptr;
    if (!error.empty())
        return std::nullopt;
    return BytesOf(newBytes.p, error);
}

}  // namespace orvane
