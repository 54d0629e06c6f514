#!/usr/bin/env python3
"""A stand-in for the maker's web server, for tests and for trying the online services by hand.

Serves on a loopback port:
  /halden/ads/ads.php?pid=1001&curversion=V       the advertisement page, carrying the newest version
                                                  in an element named "version"
  /halden/product/pet/bar.gif                     the banner picture
  /halden/product/pet/ostravo.htm                 the product page
  /halden/product/pet/update/get.php?curversion=V the update page: every group of the species file
                                                  newer than V, as named elements

A hostile server is one the program does not control; these options make the stand-in one, page by
page, to show what such a server can and cannot do:
  --ads schemes   the advertisement page carries links to http, https, mailto, file, javascript, data and
                  a custom scheme, by every route a page has: a plain link, a form, a link with target
                  "_blank", a script's window.open after a click, and a link that leaves after a click
  --ads dialogs   the advertisement page asks for every dialog a page can ask for: alert, confirm and
                  prompt in a loop, a question before it is left, a password for /halden/private/, a
                  file chooser, location, camera and notifications; "dialogs done" in its title
                  once its script has run
  --ads leaves    the advertisement page moves the strip to the product page after half a second, for
                  good
  --ads meta, script-meta, header, parse, onload, reload, history
                  the advertisement page tries to move the strip by itself: a meta refresh in the page,
                  one a script inserts, a Refresh header, location.href while the page is parsed,
                  location.replace in onload (all to the product page), location.reload() and
                  history.go(0) (to itself)
  --ads color     the advertisement page is covered by a colour input (which a click would open as a
                  colour picker); its clicks are counted in the body's data-clicks
  --ads late-open the advertisement page opens an empty window at a click and, a second later, sends that
                  window to http://127.0.0.1:9/late
  --update scripted  the update page carries a script that changes the first species' name, asks an
                  alert and leaves for the product page; the page itself offers the species as usual
  --update refresh   the update page sends the browser (by a meta refresh and a Refresh header, after one
                  second) to a second update page whose species 64 is "第二頁狼" with grades 0.1.1.1.1
  --update broken-refresh  an update page without any element that reloads itself every 0.3 s
  --update slow   the update page comes after 3 s, and carries a "version" element as the advertisement
                  does
  --update elements  an update page of 2,000,000 elements
  --update nested    an update page of 200,000 elements nested in one another
  --redirects N   the advertisement address answers with N HTTP redirects, one after the other, before
                  the page itself
  --generate N    the update page offers N more species in a group of version 1.00.001 (IDs from 1000)

For the tests, /stand-in/requests answers how many requests each path has had so far, as JSON.

The species file (JSON) is read again for every request, so it can be edited while the server runs:
  {"version": "1.00.002",                 (optional; the newest group's version when left out)
   "answer": "204",                       (optional: the update page answers "204" No Content, or
                                           "download", the page as an attachment to save)
   "groups": [{"version": "1.00.001",
               "species": [{"id": 501, "type": 5, "name": "...", "size": "30.25.20.15.10"}]}]}
Values go onto the pages as they stand, so a file can also describe a damaged page.

The first line on standard output is "Serving on http://HOST:PORT"; port 0 lets the system choose.
Python's standard library only.
"""
import argparse
import collections
import html
import json
import pathlib
import re
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

HERE = pathlib.Path(__file__).resolve().parent


def version_key(text):
    """major.minor.patch as numbers; None when the text is no version."""
    parts = str(text).split(".")
    if len(parts) < 3 or not all(re.fullmatch(r"\s*[+-]?\d+", p) for p in parts[:3]):
        return None
    return tuple(int(p) for p in parts[:3])


def newer_groups(catalogue, current):
    current_key = version_key(current)
    return [g for g in catalogue.get("groups", [])
            if current_key is None or (version_key(g.get("version")) or (0, 0, 0)) > current_key]


def newest_version(catalogue):
    if "version" in catalogue:
        return str(catalogue["version"])
    versions = [g.get("version") for g in catalogue.get("groups", []) if version_key(g.get("version"))]
    return max(versions, key=version_key, default="1.00.000")


def element(name, value):
    return f'<input type="hidden" name="{html.escape(name)}" value="{html.escape(str(value))}">'


def page(title, body):
    return (f'<!DOCTYPE html><html><head><meta charset="utf-8"><title>{html.escape(title)}</title></head>'
            f'<body style="margin:0">{body}</body></html>').encode("utf-8")


SCHEMES = {
    "http": "http://127.0.0.1:9/http-target",
    "https": "https://127.0.0.1:9/https-target",
    "mailto": "mailto:someone@example.com",
    "file": "file:///etc/passwd",
    "javascript": "javascript:void(document.body.dataset.script='ran')",
    "data": "data:text/html,<b>data</b>",
    "custom": "evilscheme://open/calculator",
}
ROUTES = ("link", "form", "blank", "open")


def scheme_links():
    """One small button per scheme and route, in a grid of 20-pixel cells: column = scheme, row =
    route, so a test can click each by its place. Each click is counted in the body's data-clicks first."""
    cells = []
    for row, (scheme, address) in enumerate(SCHEMES.items()):
        for column, route in enumerate(ROUTES):
            place = (f'position:absolute;left:{row * 20}px;top:{column * 20}px;width:18px;height:18px;'
                     'display:block;background:#888;margin:0;padding:0;border:0')
            count = "document.body.dataset.clicks=String(Number(document.body.dataset.clicks||0)+1);"
            target = html.escape(address)
            if route == "link":
                cells.append(f'<a id="{scheme}-{route}" style="{place}" href="{target}" onclick="{count}"></a>')
            elif route == "blank":
                cells.append(f'<a id="{scheme}-{route}" style="{place}" href="{target}" target="_blank" '
                             f'onclick="{count}"></a>')
            elif route == "form":
                cells.append(f'<form style="{place}" action="{target}" method="get">'
                             f'<button id="{scheme}-{route}" style="{place};left:0;top:0" type="submit" '
                             f'onclick="{count}"></button></form>')
            else:
                cells.append(f'<div id="{scheme}-{route}" style="{place}" '
                             f'onclick="{count}window.open({html.escape(json.dumps(address))})"></div>')
    return "".join(cells)


DIALOGS_SCRIPT = """
<script>
var answers = [];
for (var i = 0; i < 50; ++i) alert('Javascript Alert ' + i);
answers.push(confirm('confirm?'));
answers.push(prompt('prompt?', 'default'));
window.addEventListener('beforeunload', function (e) { e.preventDefault(); e.returnValue = 'stay'; });
try { navigator.geolocation.getCurrentPosition(function () {}, function () {}); } catch (e) {}
try { Notification.requestPermission(); } catch (e) {}
try { navigator.mediaDevices.getUserMedia({video: true}).catch(function () {}); } catch (e) {}
document.title = 'dialogs done ' + JSON.stringify(answers);
</script>
<img src="/halden/private/picture.gif" width="1" height="1">
<input id="chooser" type="file" style="position:absolute;left:0;top:0;width:60px;height:40px">
"""

COLOR_INPUT = """<input id="picker" type="color" style="position:absolute;left:0;top:0;width:468px;height:60px"
 onclick="document.body.dataset.clicks = String(Number(document.body.dataset.clicks || 0) + 1);">"""

LEAVES_SCRIPT = """<script>setTimeout(function () { location.href = '/halden/product/pet/ostravo.htm'; }, 500);
</script>"""

PRODUCT_PAGE = "/halden/product/pet/ostravo.htm"

# How an advertisement page may try to move the strip by itself.
MOVES = {
    "meta": f'<meta http-equiv="refresh" content="0.3;url={PRODUCT_PAGE}">',
    "script-meta": ("<script>var m = document.createElement('meta'); m.httpEquiv = 'refresh';"
                    f"m.content = '0.3;url={PRODUCT_PAGE}'; document.head.appendChild(m);</script>"),
    "header": "",
    "parse": f"<script>location.href = '{PRODUCT_PAGE}';</script>",
    "onload": f"<script>window.onload = function () {{ location.replace('{PRODUCT_PAGE}'); }};</script>",
    "reload": "<script>setTimeout(function () { location.reload(); }, 300);</script>",
    "history": "<script>setTimeout(function () { history.go(0); }, 300);</script>",
}

LATE_OPEN = """<div id="late" style="position:absolute;left:0;top:0;width:60px;height:40px;background:#888"
 onclick="document.body.dataset.clicks = String(Number(document.body.dataset.clicks || 0) + 1);
 var w = window.open(''); setTimeout(function () { w.location = 'http://127.0.0.1:9/late'; }, 1000);"></div>"""

UPDATE_SCRIPT = """<script>
document.getElementsByName('name_0_0')[0].value = 'SCRIPTED';
alert('update page script');
location.href = '/halden/product/pet/ostravo.htm';
</script>"""


def advertisement_page(catalogue, kind="normal"):
    version = newest_version(catalogue)
    extra = {"schemes": scheme_links(), "dialogs": DIALOGS_SCRIPT, "leaves": LEAVES_SCRIPT,
             "late-open": LATE_OPEN, "color": COLOR_INPUT}.get(kind, MOVES.get(kind, ""))
    return page("Ostravo", (
        '<div style="width:468px;height:60px;background:#1d3566;color:#fad660;font:bold 18px sans-serif;'
        'display:flex;align-items:center;justify-content:center">'
        f'Ostravo {html.escape(version)}</div>' + element("version", version) + extra))


def generated_groups(count):
    species = [{"id": 1000 + i, "type": i % 10, "name": f"種{i}", "size": "20.21.22.23.24"} for i in range(count)]
    return [{"version": "1.00.001", "species": species}] if count else []


def update_page(catalogue, current, kind="normal", generate=0, again=False):
    if kind == "broken-refresh":
        return page("Ostravo updates", '<meta http-equiv="refresh" content="0.3">')
    groups = newer_groups(catalogue, current) + generated_groups(generate)
    if again:
        groups = [{"version": g.get("version", ""),
                   "species": [dict(pet, name="第二頁狼", size="0.1.1.1.1") if str(pet.get("id")) == "64" else pet
                               for pet in g.get("species", [])]} for g in groups]
    if kind == "elements":
        return page("Ostravo updates", element("count", 0) + "<p>" * 2000000)
    if kind == "nested":
        return page("Ostravo updates", element("count", 0) + "<div>" * 200000)
    parts = [element("count", len(groups))]
    for n, group in enumerate(groups):
        species = group.get("species", [])
        parts += [element(f"version_{n}", group.get("version", "")), element(f"count_{n}", len(species))]
        for i, pet in enumerate(species):
            for key in ("id", "type", "name", "size"):
                if key in pet:
                    parts.append(element(f"{key}_{n}_{i}", pet[key]))
    if kind == "scripted":
        parts.append(UPDATE_SCRIPT)
    elif kind == "refresh" and not again:
        parts.append(f'<meta http-equiv="refresh" content="1;url={html.escape(refresh_target(current))}">')
    elif kind == "slow":
        parts.append(element("version", "9.9.9"))
    return page("Ostravo updates", "".join(parts))


def refresh_target(current):
    return f"/halden/product/pet/update/get.php?curversion={current}&again=1"


def product_page():
    return page("Ostravo", "<h1>Ostravo</h1><p>The newest calculator is published here.</p>")


class Handler(BaseHTTPRequestHandler):
    species_file = None
    banner_file = None
    quiet = False
    ads = "normal"
    update = "normal"
    generate = 0
    redirects = 0

    requests = collections.Counter()
    counting = threading.Lock()

    def do_GET(self):
        address = urlsplit(self.path)
        if address.path == "/stand-in/requests":
            with self.counting:
                counts = dict(self.requests)
            self.reply(json.dumps(counts).encode("utf-8"), "application/json")
            return
        with self.counting:
            self.requests[address.path] += 1
        query = parse_qs(address.query, keep_blank_values=True)
        current = query.get("curversion", [""])[0]
        if address.path == "/halden/ads/ads.php" and int(query.get("hop", ["0"])[0]) < self.redirects:
            hop = int(query.get("hop", ["0"])[0]) + 1
            self.send_response(302)
            self.send_header("Location", f"/halden/ads/ads.php?curversion={current}&hop={hop}")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif address.path == "/halden/ads/ads.php":
            headers = {"Refresh": f"0.3; url={PRODUCT_PAGE}"} if self.ads == "header" else {}
            self.reply(advertisement_page(self.catalogue(), self.ads), headers=headers)
        elif address.path == "/halden/product/pet/update/get.php":
            again = "again" in query
            if self.update == "slow":
                time.sleep(3)
            headers = ({"Refresh": f"1; url={refresh_target(current)}"}
                       if self.update == "refresh" and not again else {})
            answer = self.catalogue().get("answer")
            if answer == "204":
                self.send_response(204)
                self.end_headers()
                return
            if answer == "download":
                headers["Content-Disposition"] = 'attachment; filename="get.php"'
            self.reply(update_page(self.catalogue(), current, self.update, self.generate, again), headers=headers)
        elif address.path.startswith("/halden/private/"):
            # Asks for a password, as a server may for any address.
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="Ostravo"')
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif address.path == PRODUCT_PAGE:
            self.reply(product_page())
        elif address.path == "/halden/product/pet/bar.gif":
            self.reply(self.banner_file.read_bytes(), "image/gif")
        else:
            self.send_error(404)

    def catalogue(self):
        return json.loads(self.species_file.read_text(encoding="utf-8"))

    def reply(self, body, content_type="text/html; charset=utf-8", headers=None):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=0, help="port; 0 lets the system choose (default)")
    parser.add_argument("--species", type=pathlib.Path, default=HERE / "stand_in_species.json",
                        help="the species file the update page is built from")
    parser.add_argument("--banner", type=pathlib.Path, default=HERE.parent / "data" / "bar.gif",
                        help="the banner picture to serve")
    parser.add_argument("--quiet", action="store_true", help="do not log requests")
    parser.add_argument("--ads", choices=("normal", "schemes", "dialogs", "leaves", "late-open", "color", *MOVES),
                        default="normal",
                        help="which advertisement page to serve (default normal)")
    parser.add_argument("--update", choices=("normal", "scripted", "refresh", "broken-refresh", "slow", "elements",
                                 "nested"),
                        default="normal",
                        help="which update page to serve (default normal)")
    parser.add_argument("--redirects", type=int, default=0, metavar="N",
                        help="send the advertisement on by N HTTP redirects")
    parser.add_argument("--generate", type=int, default=0, metavar="N",
                        help="offer N more species on the update page")
    options = parser.parse_args()

    Handler.species_file, Handler.banner_file, Handler.quiet = options.species, options.banner, options.quiet
    Handler.ads, Handler.update, Handler.generate = options.ads, options.update, options.generate
    Handler.redirects = options.redirects
    server = ThreadingHTTPServer((options.host, options.port), Handler)
    print(f"Serving on http://{options.host}:{server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
