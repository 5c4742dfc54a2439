#!/usr/bin/python3
"""A local SMTP server for the mail tests, on aiosmtpd.

    smtp_sunucusu.py MODE CERT KEY USER OUTDIR     (the password comes in SMTP_TEST_PASSWORD)

MODE: starttls (STARTTLS required before AUTH), implicit (TLS from the first byte) or plain
(no STARTTLS offered, AUTH allowed in the clear). Listens on 127.0.0.1 only, on a port it binds
itself, and prints "PORT <n>" first. Each message is written to OUTDIR/<n>.eml with its envelope
in OUTDIR/<n>.env (MAIL FROM, then one RCPT a line); each login attempt is a line of
OUTDIR/logins.txt: "<user> tls=<0|1> ok=<0|1>". The files are written before the server answers,
so a client that has its answer can read them. Runs until terminated.
"""
import asyncio
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    mode, cert, key, user, outdir = sys.argv[1:6]
    password = os.environ.get("SMTP_TEST_PASSWORD", "")
    context = None
    if mode in ("starttls", "implicit"):
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)

    count = [0]

    def authenticator(server, session, envelope, mechanism, auth_data):
        over_tls = server.transport.get_extra_info("ssl_object") is not None
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user
              and auth_data.password.decode() == password)
        login = auth_data.login.decode() if isinstance(auth_data, LoginPassword) else "?"
        with open(os.path.join(outdir, "logins.txt"), "a") as f:
            f.write(f"{login} tls={int(over_tls)} ok={int(ok)}\n")
        return AuthResult(success=ok, handled=False)

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            count[0] += 1
            base = os.path.join(outdir, str(count[0]))
            with open(base + ".env", "w") as f:
                f.write(envelope.mail_from + "\n")
                for r in envelope.rcpt_tos:
                    f.write(r + "\n")
            with open(base + ".eml", "wb") as f:
                f.write(envelope.original_content)
            return "250 OK"

    def factory():
        kwargs = dict(authenticator=authenticator, auth_required=True)
        if mode == "starttls":
            kwargs.update(tls_context=context, require_starttls=True)
        else:
            # An outer TLS layer is invisible to aiosmtpd, so AUTH must be allowed without STARTTLS.
            kwargs.update(auth_require_tls=False)
        return SMTP(Handler(), **kwargs)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=0, ssl=context if mode == "implicit" else None))
    print("PORT", server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
