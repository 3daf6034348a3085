// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal X session manager (XSMP, through libSM and libICE) for the end-to-
// end tests: it listens on a local socket only, prints "SESSION_MANAGER=..."
// and then one line for each thing a client does ("registered",
// "save-yourself-done", "closed"), and takes commands on its standard input,
// one a line, for every client:
//   save-both | save-global | save-local    a save, the session going on
//   shutdown                                 a save for a logout
//   cancel                                   the logout cancelled
//   die                                      the session ends
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Filled by newClient and read by command. A client leaves this list and its ICE connection leaves
// the next one together, in closeConnection or on a read error in main; an entry left behind would
// be a pointer to something already freed.
std::vector<SmsConn> clients;
// Only connections whose ICE set-up was accepted get in. The order matters: main finds a
// connection by its position in the polled array.
std::vector<IceConn> connections;

void say(const char* what)
{
    std::printf("%s\n", what);
    // Standard output into a pipe is buffered in blocks, so without the flush a waiting reader
    // would not see the line.
    std::fflush(stdout);
}

Bool anyHost(char*)
{
    return True;
}

// The previous id is freed but not looked up, so a client that names one is given a fresh id like
// a new one.
Status registerClient(SmsConn conn, SmPointer, char* previousId)
{
    if (previousId)
        std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    const Status ok = SmsRegisterClientReply(conn, id);
    std::free(id);
    // XSMP: a client new to the session is asked to save at once.
    SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
    say("registered");
    return ok;
}

void interactRequest(SmsConn conn, SmPointer, int)
{
    // Granted at once; no queue of clients wanting to interact is kept.
    SmsInteract(conn);
}

// The client's wish to cancel the logout is ignored; only the "cancel" command does that.
void interactDone(SmsConn, SmPointer, Bool) {}

// Clients cannot start a save themselves: saves come from registration and from command.
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void phase2Request(SmsConn conn, SmPointer)
{
    SmsSaveYourselfPhase2(conn);
}

void saveYourselfDone(SmsConn conn, SmPointer, Bool success)
{
    say(success ? "save-yourself-done" : "save-yourself-failed");
    // A save without logout ends with SaveComplete; after one for a logout
    // the manager waits for the command to go on or end.
    SmsSaveComplete(conn);
}

// Runs inside the IceProcessMessages call in main. The ICE connection has to be fetched before
// SmsCleanUp frees conn, which afterwards serves only as a value to look up in the list.
void closeConnection(SmsConn conn, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    std::erase(connections, ice);
    // Without this, IceCloseConnection would first negotiate the close with the other side.
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    std::erase(clients, conn);
    say("closed");
}

// The properties and their array belong to the manager, so each is freed and then the array. None
// is stored, which is why getProperties answers with an empty list.
void setProperties(SmsConn, SmPointer, int count, SmProp** props)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}

void deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

// libSM calls this when a client opens XSMP on a connection. The mask must name exactly the
// callbacks filled in below. No manager data is set, so the handlers must not use their SmPointer.
// A nonzero result accepts the client.
Status newClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    clients.push_back(conn);
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = phase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

void command(const std::string& line)
{
    for (SmsConn conn : clients) {
        if (line == "save-both")
            SmsSaveYourself(conn, SmSaveBoth, False, SmInteractStyleNone, False);
        else if (line == "save-global")
            SmsSaveYourself(conn, SmSaveGlobal, False, SmInteractStyleNone, False);
        else if (line == "save-local")
            SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
        else if (line == "shutdown")
            SmsSaveYourself(conn, SmSaveBoth, True, SmInteractStyleAny, False);
        else if (line == "cancel")
            SmsShutdownCancelled(conn);
        else if (line == "die")
            SmsDie(conn);
    }
    // Printed once per line, even when there are no clients or the command is unknown and nothing
    // was sent.
    say(("sent " + line).c_str());
}

} // namespace

int main()
{
    char error[256] = "";
    // Comes before listening, as it registers XSMP with the ICE library.
    if (!SmsInitialize("quorvel-tests", "1", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj* listening = nullptr;
    if (!IceListenForConnections(&count, &listening, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    // A local socket only: nothing on the network.
    std::vector<IceListenObj> local;
    for (int i = 0; i < count; ++i) {
        char* id = IceGetListenConnectionString(listening[i]);
        // An id starts with its transport, as in "local/host:path". Listeners of other kinds are
        // neither announced nor polled.
        if (std::strncmp(id, "local/", 6) == 0 || std::strncmp(id, "unix/", 5) == 0) {
            IceSetHostBasedAuthProc(listening[i], anyHost);
            local.push_back(listening[i]);
        }
        std::free(id);
    }
    if (local.empty()) {
        std::fprintf(stderr, "session_manager: no local socket\n");
        return 1;
    }
    char* ids = IceComposeNetworkIdList(static_cast<int>(local.size()), local.data());
    std::printf("SESSION_MANAGER=%s\n", ids);
    std::fflush(stdout);
    std::free(ids);

    // Keeps an unfinished line between reads: after "save-both\ncan", save-both runs and "can"
    // waits for its rest.
    std::string input;
    for (;;) {
        // Rebuilt on each pass, as connections come and go. Slot 0 is standard input, then the
        // listeners, then the connections: with two listeners, connections[0] is slot 3.
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (IceListenObj l : local)
            fds.push_back({IceGetListenConnectionNumber(l), POLLIN, 0});
        for (IceConn c : connections)
            fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0)
            return 1;
        if (fds[0].revents) {
            char chunk[256];
            const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
            // End of input ends the program, so closing the pipe is enough to stop it.
            if (n <= 0)
                return 0;
            input.append(chunk, static_cast<std::size_t>(n));
            for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1))
                command(input.substr(0, end));
        }
        for (std::size_t i = 0; i < local.size(); ++i) {
            if (!fds[1 + i].revents)
                continue;
            IceAcceptStatus accepted;
            IceConn conn = IceAcceptConnection(local[i], &accepted);
            if (!conn)
                continue;
            // The connection's own set-up, before it counts as one.
            IceConnectStatus status;
            // Other clients and commands wait until this set-up is accepted, rejected or broken
            // off.
            while ((status = IceConnectionStatus(conn)) == IceConnectPending)
                if (IceProcessMessages(conn, nullptr, nullptr) == IceProcessMessagesIOError)
                    break;
            if (status == IceConnectAccepted)
                connections.push_back(conn);
            else
                IceCloseConnection(conn);
        }
        // Those ready to read, taken first: a message may close its own.
        std::vector<IceConn> ready;
        // Connections accepted just above were appended after the polled ones, so the positions
        // still match; they have no slot until the next pass.
        for (std::size_t i = 1 + local.size(); i < fds.size(); ++i)
            if (fds[i].revents)
                ready.push_back(connections[i - 1 - local.size()]);
        for (IceConn conn : ready) {
            // Looked up again, so that one dropped while an earlier one was served is not used
            // after it was freed.
            if (std::find(connections.begin(), connections.end(), conn) == connections.end())
                continue;
            // The client went away without a closing message, so closeConnection was not called
            // and its work is done here.
            if (IceProcessMessages(conn, nullptr, nullptr) == IceProcessMessagesIOError) {
                for (SmsConn client : clients)
                    if (SmsGetIceConnection(client) == conn) {
                        SmsCleanUp(client);
                        std::erase(clients, client);
                        // The erase invalidated the loop's iterators, so the loop must not go on.
                        break;
                    }
                std::erase(connections, conn);
                IceSetShutdownNegotiation(conn, False);
                IceCloseConnection(conn);
                // The same word as for an orderly close; a reader cannot tell the two apart.
                say("closed");
            }
        }
    }
}
