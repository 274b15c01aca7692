#pragma once

// Owning handles for GLib, GObject and WebKit pointers: every pointer received with ownership is
// wrapped at once, so no application code frees or unrefs by hand.

#include <memory>

#include <glib-object.h>
#include <glib.h>

namespace pelmora::shell::gtk {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct GBytesUnref {
    void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
struct GMappedFileUnref {
    void operator()(GMappedFile* file) const { g_mapped_file_unref(file); }
};
struct GMainContextUnref {
    void operator()(GMainContext* context) const { g_main_context_unref(context); }
};
struct GMainLoopUnref {
    void operator()(GMainLoop* loop) const { g_main_loop_unref(loop); }
};
struct GHashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct GStrvFree {
    void operator()(gchar** strv) const { g_strfreev(strv); }
};

template <class T> using g_object_ptr = std::unique_ptr<T, GObjectUnref>;
using g_char_ptr = std::unique_ptr<gchar, GFree>;
using g_error_ptr = std::unique_ptr<GError, GErrorFree>;
using g_bytes_ptr = std::unique_ptr<GBytes, GBytesUnref>;
using g_mapped_file_ptr = std::unique_ptr<GMappedFile, GMappedFileUnref>;
using g_main_context_ptr = std::unique_ptr<GMainContext, GMainContextUnref>;
using g_main_loop_ptr = std::unique_ptr<GMainLoop, GMainLoopUnref>;
using g_strv_ptr = std::unique_ptr<gchar*, GStrvFree>;
using g_hash_table_ptr = std::unique_ptr<GHashTable, GHashTableUnref>;

// Takes a new reference to an object received without ownership ("transfer none").
template <class T> g_object_ptr<T> g_object_ref_ptr(T* object) { return g_object_ptr<T>(object ? static_cast<T*>(g_object_ref(object)) : nullptr); }

// Collects a GError out-parameter: `g_error_ptr error; f(..., out(error));`.
class ErrorOut {
public:
    explicit ErrorOut(g_error_ptr& target)
        : m_target(target)
    {
    }
    ~ErrorOut() { m_target.reset(m_raw); }
    operator GError**() { return &m_raw; }

private:
    g_error_ptr& m_target;
    GError* m_raw = nullptr;
};
inline ErrorOut out(g_error_ptr& target) { return ErrorOut(target); }

}  // namespace pelmora::shell::gtk
