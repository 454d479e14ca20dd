// The application's pages call the platform's components through the script gateway: one
// message carries a batch of calls as JSON and its answer one result per call.
"use strict";

function lynCall(calls) {
  return window.webkit.messageHandlers.zt
    .postMessage(JSON.stringify(calls))
    .then((answer) => (typeof answer === "string" ? JSON.parse(answer) : null));
}

// A service's method: {contract, interface, method, args} with "service" set.
function lynService(contract, iface, method, args) {
  return { contract: contract, service: true, interface: iface, method: method, args: args || [] };
}
