#include "frontend/sync/sync.h"

#include "core/shared_state.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

constexpr int kPushedValues = 33;
constexpr int kLessonsOfAKind = 12;

/// Each item is followed by a comma. A list with anything but numbers in it is not stored at all.
void store(LessonKind kind, const List<std::string>& items) {
  List<int> values;
  for (int lesson = 0; lesson < items.count() - 1; ++lesson) {
    const auto value = parseInt(items[lesson]);
    if (!value) return;
    values.push_back(*value);
  }
  List<int> queued;
  for (const ResultRecord& record : ResultQueue{kind}.records()) queued.push_back(record.lesson);

  for (int lesson = 0; lesson < values.count(); ++lesson) {
    const IntKey key = keys::completion(kind, lesson);
    // The platform has the last word, except on a lesson that it has not heard of yet.
    queued.contains(lesson) ? key.raise(values[lesson]) : key.set(values[lesson]);
  }
}

}  // namespace

void SincronizaBanco::onStart() {
  if (Inicio) return Sincroniza();
  TIPO == "Challenge" ? processaCha() : processaDic();
}

Sequence SincronizaBanco::PegaBanco() {
  co_await seconds(3);
  for (const LessonKind kind : kLessonKinds) {
    store(kind, (co_await web::pegaDados(keys::completionList(kind), true)).fields(','));
  }
  scenes().load(mapOfChosenBook());
  co_await seconds(1);
  scenes().unloadInBackground("Sincronia");
}

Sequence SincronizaBanco::Grave(LessonKind kind) {
  std::string list;
  for (const int lesson : numbers(kPushedValues)) list += fmt::format("{},", keys::completion(kind, lesson).get());
  co_await web::gravaDados(keys::completionList(kind), list, true);
}

void completaJogos::completarJogos() {
  for (const LessonKind kind : kLessonKinds) {
    for (const int lesson : numbers(kLessonsOfAKind, 1)) keys::completion(kind, lesson).set(10);
  }
}

}  // namespace moxa
