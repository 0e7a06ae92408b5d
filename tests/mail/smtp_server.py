#!/usr/bin/python3
"""A mail server for the tests, on aiosmtpd: STARTTLS with the given certificate (or, with
--implicit-tls, TLS from the first byte), AUTH LOGIN and PLAIN for one user, one recipient address
refused. Each accepted mail is written to the output
folder as N.eml, with N.json: the envelope's recipients, the decoded subject, From, To and text,
and each attachment's file name and type, its bytes in N-K.bin. Prints "READY <port>" once it listens on
a free port of 127.0.0.1, and runs until stdin closes or it is killed."""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Handler:
    def __init__(self, out, refused):
        self.out = out
        self.refused = refused.lower()
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() == self.refused:
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.out, str(self.count))
        content = envelope.original_content or envelope.content
        with open(base + ".eml", "wb") as f:
            f.write(content)
        message = email.message_from_bytes(content, policy=email.policy.default)
        summary = {"rcpt": envelope.rcpt_tos, "from": str(message["From"]), "to": str(message["To"]),
                   "subject": str(message["Subject"]), "date": str(message["Date"]), "text": "", "attachments": []}
        body = message.get_body(preferencelist=("plain",))
        if body is not None:
            summary["text"] = body.get_content()
        for k, part in enumerate(message.iter_attachments(), 1):
            name = "%d-%d.bin" % (self.count, k)
            with open(os.path.join(self.out, name), "wb") as f:
                f.write(part.get_payload(decode=True))
            summary["attachments"].append({"filename": part.get_filename(), "type": part.get_content_type(),
                                           "file": name})
        # Written last and renamed, so that a test sees a mail only once it is complete.
        with open(base + ".tmp", "w") as f:
            json.dump(summary, f)
        os.rename(base + ".tmp", base + ".json")
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--refuse", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--implicit-tls", action="store_true", help="TLS from the first byte (smtps), no STARTTLS")
    args = parser.parse_args()
    # A refused handshake or login is what the tests ask for; its trace would only bury their output.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore", DeprecationWarning)

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False)

    handler = Handler(args.out, args.refuse)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        if args.implicit_tls:
            return SMTP(handler, hostname="mail.test", authenticator=authenticate, auth_required=True,
                        auth_require_tls=False, loop=loop)
        return SMTP(handler, hostname="mail.test", tls_context=context, require_starttls=True,
                    authenticator=authenticate, auth_required=True, auth_require_tls=True,
                    loop=loop)

    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=0, ssl=context if args.implicit_tls else None))
    port = server.sockets[0].getsockname()[1]
    print("READY %d" % port, flush=True)
    # Ends when the test closes our stdin.
    loop.add_reader(sys.stdin.fileno(), lambda: loop.stop() if not sys.stdin.buffer.read1(1) else None)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    main()
