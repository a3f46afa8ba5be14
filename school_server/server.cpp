/*
 * Takes each request from the listener through HTTPS to answer, which logs it and may drop it if
 * its connection was used before. carryOut then offers it to the hook and, failing a reply, to
 * route, which picks the command page or a static file. Exceptions become error pages in carryOut.
 * Server's own methods only forward to Parts, which owns everything.
 */
#include "school_server/server.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>

#include "school_server/http/https.h"
#include "school_server/http/listener.h"
#include "school_server/http/request_log.h"
#include "school_server/http/target.h"
#include "school_server/records/demo_school.h"
#include "school_server/records/records.h"
#include "school_server/records/schema.h"
#include "school_server/refusal.h"
#include "school_server/site/commands.h"
#include "school_server/site/static_files.h"

namespace school {
namespace {

constexpr std::string_view kSiteRoot = "/vurizaduzaro/";
constexpr std::string_view kCommandPage = "ws/executa.aspx";

/// Clients find the payload by the label's id and read up to the next "<".
Response page(std::string_view payload) {
  return {.body = fmt::format("<!DOCTYPE html>\n<html><head><title>Virel Moxa</title></head>\n"
                              "<body><span id=\"Label1\">{}</span></body></html>\n",
                              payload)};
}

Response errorPage(int status, std::string_view reason) {
  return {.status = status, .contentType = "text/plain; charset=utf-8", .body = fmt::format("{}\n", reason)};
}

// Returns its argument, so that the folder can be created inside the initializer list, before the
// certificate and the records need it.
const std::filesystem::path& made(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

class Server::Parts {
 public:
  // Both handlers capture this while later members are still unbuilt, so no connection may be
  // served before listener.open() at the end of the body.
  explicit Parts(const Options& options)
      : listener(options.port, [this](int socket) { https_.serve(socket); }),
        certificate(certificateIn(made(options.data))),
        records(options.data, options.quickHashes, options.today),
        files_(options.files),
        https_(certificate, [this](const Request& request) { return answer(request); }) {
    // Tables and demo data stand or fall together. If only the tables remained after a faulty YAML
    // file, the next start would take the database for a filled one and never load the school.
    records.database.transaction([&] {
      if (createTablesIfNew(records.database)) loadDemoSchool(options.demo / "demo.yaml", records);
    });
    listener.open();
  }

  // Members are destroyed in reverse order, https_ and files_ before the listener, so the listener
  // has to be closed while they still exist.
  ~Parts() { listener.close(); }

  void intercept(Interceptor hook) {
    const std::scoped_lock lock(hookMutex_);
    hook_ = hook ? std::make_shared<Interceptor>(std::move(hook)) : nullptr;
  }

  // Atomic because it is set from outside while requests read it.
  std::atomic<OnReuse> onReuse = OnReuse::answer;

  Listener listener;  // First, so that a server whose port is taken never touches the data.
  Certificate certificate;
  Records records;
  RequestLog log;

 private:
  Response answer(const Request& request) {
    log.add(request.target);
    const OnReuse reuse = request.isOnReusedConnection ? onReuse.load() : OnReuse::answer;
    if (reuse == OnReuse::answer) return carryOut(request);
    // The request takes effect but its answer is thrown away, as when a connection breaks after
    // the server has done its work. With any other value but answer, the request is logged and not
    // carried out.
    if (reuse == OnReuse::dropFiled) carryOut(request);
    return {.hangUp = true};
  }

  Response carryOut(const Request& request) {
    try {
      if (auto reply = intercepted(request.target)) {
        return {.status = reply->status,
                .body = std::move(reply->body),
                .cutShort = reply->cutShort,
                .repeats = reply->repeats,
                .endless = reply->endless,
                .hangUp = reply->hangUp};
      }
      return route(request);
    } catch (const Refusal& refusal) {
      // Caught ahead of std::exception, its base, because a Refusal's reason is meant for the
      // client. Other errors may name files or SQL details, so their text goes to stderr and the
      // client gets a fixed sentence.
      return errorPage(refusal.status(), refusal.what());
    } catch (const std::exception& error) {
      fmt::print(stderr, "school-server: {}\n", error.what());
      return errorPage(500, "the request could not be carried out");
    }
  }

  std::optional<Reply> intercepted(const std::string& target) {
    // The lock covers only the copy of the pointer. The hook runs without it, so a slow hook does
    // not hold up other requests, and a hook may itself call intercept.
    std::unique_lock lock(hookMutex_);
    const auto hook = hook_;
    lock.unlock();
    return hook ? (*hook)(target) : std::nullopt;
  }

  Response route(const Request& request) {
    const Target target(request.target);
    if (!target.path().starts_with(kSiteRoot)) throw Refusal::notFound();
    // "/vurizaduzaro/ws/executa.aspx" leaves "ws/executa.aspx", the command page; the bare root
    // leaves nothing and gets the greeting.
    const std::string inSite = target.path().substr(kSiteRoot.size());
    if (inSite.empty()) return page("Virel Moxa Adventure: escola local");
    if (inSite == kCommandPage) return page(runCommand(target, records, files_));
    return files_.serve(inSite, request.range);
  }

  StaticFiles files_;
  Https https_;
  std::mutex hookMutex_;
  std::shared_ptr<Interceptor> hook_;  // Shared, so that a request under way survives a change of hook.
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(options)) {}
// Defined here because destroying parts_ needs the complete type Parts.
Server::~Server() = default;

int Server::port() const { return parts_->listener.port(); }
std::filesystem::path Server::certificate() const { return parts_->certificate.file; }
// Only the listener closes; the records and the hook stay as they are for goOnline.
void Server::goOffline() { parts_->listener.close(); }
void Server::goOnline() { parts_->listener.open(); }
std::vector<std::string> Server::takeRequests() { return parts_->log.take(); }
std::vector<WorkReport> Server::workReports(int studentId) const { return parts_->records.progress.reports(studentId); }
void Server::intercept(Interceptor hook) { parts_->intercept(std::move(hook)); }
void Server::onReusedConnection(OnReuse what) { parts_->onReuse = what; }

}  // namespace school
