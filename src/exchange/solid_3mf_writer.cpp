// The 3MF package of print-ready bodies through lib3mf: one mesh object per body, named after
// its material, each a build item, in millimetres; copied into a plain ZIP for the readers that
// cannot open lib3mf's ZIP64 records.
#include <Model/COM/NMR_DLLInterfaces.h>

#include <optional>
#include <vector>

#include "exchange/plain_zip.h"
#include "exchange/solid_file_writers.h"
#include "shell/file_sink.h"

namespace orvane {
namespace {

// Releases a lib3mf instance when it goes out of scope.
class CLibHandle {
public:
    CLibHandle() = default;
    // A handle that was never filled holds null and releases nothing, so early returns need no
    // cleanup of their own.
    ~CLibHandle() {
        if (m_p != nullptr)
            NMR::lib3mf_release(m_p);
    }
    // A copy would release the same instance twice.
    CLibHandle(const CLibHandle&) = delete;
    CLibHandle& operator=(const CLibHandle&) = delete;
    template <typename T>
    T** Out() {
        // Hands the library the address of the slot to fill. Whatever the slot held is overwritten
        // without a release, so use it once per handle.
        return reinterpret_cast<T**>(&m_p);
    }
    template <typename T>
    T* As() const {
        // The cast is unchecked: T must fit the type that Out was called with.
        return static_cast<T*>(m_p);
    }

private:
    NMR::PLib3MFBase* m_p = nullptr;
};

// Returns an empty string on success. Vertices keep their order, so the triangle indices carry
// over unchanged; coordinates are narrowed from the mesh's to float.
std::string AddBody(NMR::PLib3MFModel* model, const PrintBody& body) {
    std::vector<NMR::MODELMESHVERTEX> vertices(body.mesh.points.size());
    for (std::size_t k = 0; k < vertices.size(); ++k)
        for (int a = 0; a < 3; ++a)
            vertices[k].m_fPosition[a] = static_cast<float>(body.mesh.points[k][a]);
    std::vector<NMR::MODELMESHTRIANGLE> triangles(body.mesh.triangles.size());
    for (std::size_t k = 0; k < triangles.size(); ++k)
        for (int a = 0; a < 3; ++a)
            triangles[k].m_nIndices[a] = static_cast<DWORD>(body.mesh.triangles[k][a]);
    CLibHandle object, item;
    // The chain stops at the first call that fails, so As is reached only once Out has been
    // filled. The build item is what places the object on the print; the null transform leaves it
    // where its coordinates put it.
    if (NMR::lib3mf_model_addmeshobject(model, object.Out<NMR::PLib3MFModelMeshObject>()) != 0 ||
        NMR::lib3mf_object_setnameutf8(object.As<NMR::PLib3MFModelMeshObject>(),
                                       body.name.c_str()) != 0 ||
        NMR::lib3mf_meshobject_setgeometry(object.As<NMR::PLib3MFModelMeshObject>(),
                                           vertices.data(), static_cast<DWORD>(vertices.size()),
                                           triangles.data(),
                                           static_cast<DWORD>(triangles.size())) != 0 ||
        NMR::lib3mf_model_addbuilditem(model, object.As<NMR::PLib3MFModelMeshObject>(), nullptr,
                                       item.Out<NMR::PLib3MFModelBuildItem>()) != 0)
        return "the 3MF library refused the mesh of " + body.name;
    return {};
}

}  // namespace

// The sink receives nothing until the package is complete in memory, so each error return leaves
// it untouched and the caller can simply skip the commit.
std::string Write3mf(std::span<const PrintBody> bodies, CFileSink& sink) {
    // Destroyed in reverse order, so the writer is released before the model it was made from.
    CLibHandle model, writer;
    if (NMR::lib3mf_createmodel(model.Out<NMR::PLib3MFModel>()) != 0)
        return "the 3MF library could not start";
    auto* m = model.As<NMR::PLib3MFModel>();
    if (NMR::lib3mf_model_setunit(m, NMR::MODELUNIT_MILLIMETER) != 0)
        return "the 3MF library refused the unit";
    for (const PrintBody& body : bodies) {
        std::string error = AddBody(m, body);
        if (!error.empty())
            return error;
    }
    // The library is asked for the size first, because the buffer must already be large enough
    // when it writes into it.
    ULONG64 size = 0;
    if (NMR::lib3mf_model_querywriter(m, "3mf", writer.Out<NMR::PLib3MFModelWriter>()) != 0 ||
        NMR::lib3mf_writer_getstreamsize(writer.As<NMR::PLib3MFModelWriter>(), &size) != 0)
        return "the 3MF library could not write the package";
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    if (NMR::lib3mf_writer_writetobuffer(writer.As<NMR::PLib3MFModelWriter>(), bytes.data(),
                                         size) != 0)
        return "the 3MF library could not write the package";
    std::string error;
    // No value means the copy failed, with the reason in error.
    const std::optional<std::vector<std::uint8_t>> plain = PlainZipCopy(bytes, error);
    if (!plain)
        return "the 3MF package could not be written: " + error;
    sink.Write(std::span<const std::uint8_t>(plain->data(), plain->size()));
    return {};
}

}  // namespace orvane
