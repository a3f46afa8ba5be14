/*
 * Runs a server in a scratch folder and talks to it over HTTPS through libcurl. `restart` builds
 * the server first and then a client from its port and certificate. `logIn`, `signUp` and `upload`
 * put a command together and hand it to `ask`, which fetches the page and cuts the answer out of
 * it.
 */
#include "tests/school_server/school_fixture.h"

#include <curl/curl.h>

#include <fstream>

namespace school {
namespace {

// libcurl hands over the data in pieces, so they are appended. It takes any returned count other
// than the one it passed as a failure and ends the transfer.
size_t append(char* data, size_t /*one*/, size_t size, void* text) {
  static_cast<std::string*>(text)->append(data, size);
  return size;
}

}  // namespace

TestClient::TestClient(int port, const std::filesystem::path& certificate)
    : port_(port), curl_(curl_easy_init(), curl_easy_cleanup) {
  curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, certificate.c_str());
  // An empty name switches off any proxy set in the environment.
  curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
  // Without this libcurl would fold `..` away before sending, and the tests of such paths would
  // not reach the server with them.
  curl_easy_setopt(curl_.get(), CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(curl_.get(), CURLOPT_HEADERFUNCTION, append);
}

Fetched TestClient::get(const std::string& target, const std::string& range) {
  Fetched fetched;
  curl_easy_setopt(curl_.get(), CURLOPT_URL, ("https://127.0.0.1:" + std::to_string(port_) + target).c_str());
  // The handle is used again for every request, so a range left from the last one has to be
  // cleared.
  curl_easy_setopt(curl_.get(), CURLOPT_RANGE, range.empty() ? nullptr : range.c_str());
  curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &fetched.body);
  curl_easy_setopt(curl_.get(), CURLOPT_HEADERDATA, &fetched.headers);
  // A failed transfer leaves the status at 0, though the body may already hold what arrived.
  if (curl_easy_perform(curl_.get()) == CURLE_OK)
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &fetched.status);
  return fetched;
}

std::string encoded(const std::string& value) {
  // The length is passed along so that a zero byte inside the value is encoded too.
  const std::unique_ptr<char, void (*)(void*)> text(
      curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
  return text.get();
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
  create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

SchoolTest::SchoolTest()
    : folder(scratch.path()),
      options{.data = folder / "data",
              .demo = MOXA_SOURCE_DIR "/content/school",
              .files = folder / "files",
              .quickHashes = true} {
  restart();
}

void SchoolTest::restart() {
  // `emplace` destroys the running server before it constructs the next, so the data folder and
  // port are free again. The client comes second because it needs the new port and certificate.
  server.emplace(options);
  client.emplace(server->port(), server->certificate());
}

// From `"Label1">85|146|231<` this returns `85|146|231`. The answer ends at the first `<`, so one
// inside a value would cut it short.
std::string SchoolTest::ask(const std::string& command) {
  const Fetched page = client->get(kCommand + command);
  if (page.status != 200) return "HTTP " + std::to_string(page.status);
  const std::string marker = "\"Label1\">";
  if (page.body.find(marker) == std::string::npos) return "no label";
  const std::string rest = page.body.substr(page.body.find(marker) + marker.size());
  return rest.substr(0, rest.find('<'));
}

std::string SchoolTest::logIn(const std::string& user, const std::string& password) {
  return ask("login&usuario=" + encoded(user) + "&senha=" + encoded(password));
}

std::string SchoolTest::signUp(const std::string& code, const std::string& user, const std::string& password,
                               int share) {
  return ask("cadastra&cpf=01/01/2001&codigo=" + code + "&usuario=" + encoded(user) + "&senha=" + encoded(password) +
             "&email=new@example.com&compartilhar=" + std::to_string(share) + "&nivel=3&sexo=2");
}

std::string SchoolTest::upload(const std::string& key, int points) {
  // Any key that does not begin with "cha" is sent with the dictation points.
  const std::string parameter = key.starts_with("cha") ? "&pontosRankCha=" : "&pontosRankDic=";
  return ask("gravaDados&vlr=" + key + "&texto_gravar=S" + parameter + std::to_string(points));
}

}  // namespace school
