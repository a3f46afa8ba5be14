#include "frontend/accounts/older_login.h"

#include "core/keys.h"
#include "engine/host/machine.h"
#include "engine/host/network_interfaces.h"
#include "frontend/accounts/login_record.h"
#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

const std::string kHomeScene = "principal";
const std::string kWrongCredentials = "Senha ou usuário incorreto";

}  // namespace

void login::onStart() {
  infoHardware_OS();
  DisplayTypeAndAddress();
  if (keys::loginSalvo.get() == "sim") scenes().loadAlone(kHomeScene);
}

void login::infoHardware_OS() {
  const Machine machine = describeMachine();
  logDebug("{}", machine.graphicsName);
  logDebug("{}", machine.graphicsId);
  logDebug("{}", machine.graphicsVendor);
  logDebug("{}", machine.graphicsVersion);
  logDebug("{}", machine.system);
  logDebug("{}", machine.processor);
  logDebug("{}", machine.memoryMegabytes);
  logDebug("{}", device().isAndroid ? "Handheld" : "Desktop");
  logDebug("{}", machine.model);
  logDebug("{}", machine.identifier);
}

void login::DisplayTypeAndAddress() {
  const auto nics = networkInterfaces();
  logDebug("{} nics", nics.count());
  for (const NetworkInterface& nic : nics) {
    logDebug("{}", nic.name);
    logDebug("{}", std::string(nic.name.size(), '='));
    logDebug("  Interface type .......................... : {}", nic.type);
    logDebug("  Physical Address ........................ : {}", nic.address);
    logDebug("  Is receive only.......................... : {}", nic.receivesOnly);
    logDebug("  Multicast................................ : {}", nic.multicasts);
  }
}

Sequence login::Login() {
  const std::string usuario = txtLogUser->text();
  const web::Answer answer = co_await web::login(usuario, txtLogPassword->text());
  if (answer.failed()) {
    logDebug("{}", answer.error);
    Alerta->text = answer.refused() ? kWrongCredentials : "Sem conexão com a internet";
  }
  if (answer.payload && answer.payload->size() <= login_record::kLongestRefusal) Alerta->text = kWrongCredentials;
  const auto field = answer.fields('*');
  if (field.count() < login_record::fieldCount) co_return;
  login_record::keepUser(field, usuario);
  scenes().loadAlone(kHomeScene);
}

}  // namespace moxa
