/*
 * Builds a text report of a scene's objects and event handlers and writes it to a file. The object
 * part turns the waiting and the admitted objects into details, then lists both groups and counts
 * them by type. The event part walks the loop's entries in the same manner. Both parts are joined
 * as UTF-8 and converted in one go just before the file is written.
 */
#include "framework/core/MemoryDetector.h"

#include <iconv.h>

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "framework/core/ClassName.h"

namespace Corvane {
namespace {

using Details = std::vector<SceneObjectDetail>;

template <class... Args>
std::string Line(FormatText format = "", const Args&... args) {
    return Format(format, args...) + "\r\n";
}

std::string Listing(const Details& details) {
    std::string text;
    for (std::size_t i = 0; i < details.size(); ++i) text += Line("[{0}]:{1}", i, details[i].desc);
    return text + Line();
}

std::string Totals(const Details& details) {
    std::string text;
    for (const SceneObjectDetail& detail : details) {
        // Only the first detail of a type gets past this, so each type is written once, in order
        // of first appearance: A, B, A gives A with 2, then B with 1.
        if (&*std::ranges::find(details, detail.type, &SceneObjectDetail::type) != &detail) continue;
        text +=
            Line("Type:{0} Count:{1}", detail.type, std::ranges::count(details, detail.type, &SceneObjectDetail::type));
    }
    return text + Line();
}

std::string ToGb2312(std::string utf8) {
    const iconv_t converter = iconv_open("GB2312//TRANSLIT", "UTF-8");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): this is how iconv reports a failure.
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::system_error(errno, std::generic_category(), "GB2312");
    // iconv counts outLeft down as it writes, and the resize below cuts off the part of this
    // buffer that was not used.
    std::string converted(2 * utf8.size(), '\0');
    char* in = utf8.data();
    char* out = converted.data();
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = converted.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    // Saved at once, because iconv_close may overwrite errno.
    const int error = errno;
    iconv_close(converter);
    // iconv stops at input that it cannot convert, so bytes left over mean that the text is
    // incomplete.
    if (inLeft > 0) throw std::system_error(error, std::generic_category(), "GB2312");
    converted.resize(converted.size() - outLeft);
    return converted;
}

}  // namespace

void MemoryDetector::MemoryReport(const std::string& filePath) const {
    // Converted before the file is opened, so a failed conversion leaves an existing file as it
    // was.
    const std::string report = ToGb2312(ObjectPart() + EventPart());
    std::ofstream file(filePath, std::ios::binary);
    // The flush brings a write error out here; the stream's destructor would swallow it.
    if (!(file << report << std::flush)) throw std::system_error(errno, std::generic_category(), filePath);
}

SceneObjectDetail MemoryDetector::GetSceneObjectDetail(const BaseObject& object) {
    // typeid on a reference to a polymorphic object gives its dynamic type, not BaseObject.
    const std::string type = ClassNameOf(typeid(object));
    return {type, Format("Type:{0}", type)};
}

std::string MemoryDetector::ObjectPart() const {
    Details waiting;
    for (const auto& object : objects.Waiting()) waiting.push_back(GetSceneObjectDetail(*object));
    Details admitted;
    objects.Admitted().ForEach([&admitted](BaseObject& object) { admitted.push_back(GetSceneObjectDetail(object)); });
    return Line("PreContainer:") + Listing(waiting) + Line("UpdateContainer:") + Listing(admitted) +
           Line("PreContainer统计信息：") + Totals(waiting) + Line("UpdateContainer统计信息：") + Totals(admitted);
}

std::string MemoryDetector::EventPart() const {
    // Both texts grow in one pass, and the totals are appended after the last listing.
    std::string listing = Line("EventLoop：");
    std::string totals = Line("EventLoop统计信息：");
    for (const auto& [type, handlers] : loop.Entries()) {
        listing += Line("EventType : {0}", ClassNameOf(*type));
        int position = 0;
        for (const EventHandler& handler : *handlers) {
            listing += Line("[{0}] Type:{1} Method:{2}", position++, ClassNameOf(*handler.targetType),
                            boost::core::demangle(handler.functionType->name()));
        }
        listing += Line();
        totals += Line("EventType:{0} Count:{1}", ClassNameOf(*type), handlers->size());
    }
    return listing + totals + Line();
}

}  // namespace Corvane
