#!/usr/bin/env python3
"""A stand-in for the maker's web server, for tests and for trying the online services by hand.

Serves on a loopback port:
  /halden/ads/ads.php?pid=1001&curversion=V       the advertisement page, carrying the newest version
                                                  in an element named "version"
  /halden/product/pet/bar.gif                     the banner picture
  /halden/product/pet/ostravo.htm                 the product page
  /halden/product/pet/update/get.php?curversion=V the update page: every group of the species file
                                                  newer than V, as named elements

The species file (JSON) is read again for every request, so it can be edited while the server runs:
  {"version": "1.00.002",                 (optional; the newest group's version when left out)
   "groups": [{"version": "1.00.001",
               "species": [{"id": 501, "type": 5, "name": "...", "size": "30.25.20.15.10"}]}]}
Values go onto the pages as they stand, so a file can also describe a damaged page.

The first line on standard output is "Serving on http://HOST:PORT"; port 0 lets the system choose.
Python's standard library only.
"""
import argparse
import html
import json
import pathlib
import re
import sys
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


def advertisement_page(catalogue):
    version = newest_version(catalogue)
    return page("Ostravo", (
        '<div style="width:468px;height:60px;background:#1d3566;color:#fad660;font:bold 18px sans-serif;'
        'display:flex;align-items:center;justify-content:center">'
        f'Ostravo {html.escape(version)}</div>' + element("version", version)))


def update_page(catalogue, current):
    groups = newer_groups(catalogue, current)
    parts = [element("count", len(groups))]
    for n, group in enumerate(groups):
        species = group.get("species", [])
        parts += [element(f"version_{n}", group.get("version", "")), element(f"count_{n}", len(species))]
        for i, pet in enumerate(species):
            for key in ("id", "type", "name", "size"):
                if key in pet:
                    parts.append(element(f"{key}_{n}_{i}", pet[key]))
    return page("Ostravo updates", "".join(parts))


def product_page():
    return page("Ostravo", "<h1>Ostravo</h1><p>The newest calculator is published here.</p>")


class Handler(BaseHTTPRequestHandler):
    species_file = None
    banner_file = None
    quiet = False

    def do_GET(self):
        address = urlsplit(self.path)
        query = parse_qs(address.query, keep_blank_values=True)
        current = query.get("curversion", [""])[0]
        if address.path == "/halden/ads/ads.php":
            self.reply(advertisement_page(self.catalogue()))
        elif address.path == "/halden/product/pet/update/get.php":
            self.reply(update_page(self.catalogue(), current))
        elif address.path == "/halden/product/pet/ostravo.htm":
            self.reply(product_page())
        elif address.path == "/halden/product/pet/bar.gif":
            self.reply(self.banner_file.read_bytes(), "image/gif")
        else:
            self.send_error(404)

    def catalogue(self):
        return json.loads(self.species_file.read_text(encoding="utf-8"))

    def reply(self, body, content_type="text/html; charset=utf-8"):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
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
    options = parser.parse_args()

    Handler.species_file, Handler.banner_file, Handler.quiet = options.species, options.banner, options.quiet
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
