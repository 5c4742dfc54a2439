"""Question-analysis reports: the frequency tables of the whole exam and per group, ÖSS and DBS
(Frekans, Frekans1) and SBS (FrekansF, FrekansF1)."""
from uret import *

FIELDS = ["Kitap", "SozelSayisal", "SoruNo", "Dogru", "A", "B", "C", "D", "Bos", "gecersiz",
          "yuzdeA", "yuzdeB", "yuzdeC", "yuzdeD", "yuzdeBos", "yuzdeG", "Grup"]

# name, institution member, title member, per group, option E, percentage decimals
REPORTS = [("Frekans", "Text7", "Text14", False, True, 1),
           ("Frekans1", "Text14", "Text15", True, True, 1),
           ("FrekansF", "Text14", "Text7", False, False, 2),
           ("FrekansF1", "Text14", "Text16", True, False, 2)]

ROW = 260


def frekans(name, inst, title, grouped, with_e, dec):
    oss = name in ("Frekans", "Frekans1")
    grid = name == "Frekans"
    d = Def(name, PORT, PORT_W, size=10)
    d.table(1, "frekans", FIELDS + (["E", "yuzdeE"] if with_e else []))
    groups = ["Kitap"] + (["Grup"] if grouped else []) + ["SozelSayisal"]
    d.d["groups"] = [{"value": "{frekans.%s}" % g} for g in groups]
    for i, g in enumerate(groups, 1):
        d.formula("Group #%d Order" % i,
                  ["if IsNull ({frekans.%s})" % g, "then 2", "else 2"])
    letters = "ABCDE" if with_e else "ABCD"
    sno = "S No" if oss else "Soru No"
    pct = "%" if name == "Frekans" else "Yüzde"
    gec = "Geç." if oss else "Geçersiz"
    cols = [(sno, "SoruNo", 0, None), ("Doğru", "Dogru", None, None)]
    for L in letters:
        cols += [(L, L, 0, L), (pct, "yuzde" + L, dec, L)]
    cols += [("Boş", "Bos", 0, None), (pct, "yuzdeBos", dec, None),
             (gec, "gecersiz", 0, None), (pct, "yuzdeG", dec, None)]
    first = 640 if oss else 900
    wide = 0 if oss else 900  # the SBS "Geçersiz" column
    rest = (PORT_W - 2 * first - wide) // (len(cols) - 2 - (1 if wide else 0))
    lefts, widths = [], []
    x = 0
    for i in range(len(cols)):
        w = first if i < 2 else wide if (wide and cols[i][0] == gec) else rest
        lefts.append(x)
        widths.append(w)
        x += w
    total = x

    head = 12 if name in ("FrekansF", "FrekansF1") else 10
    d.section("Section1", "reportHeader", 0, suppress=True)
    d.section("Section2", "pageHeader", 800)
    d.text("", 0, 60, PORT_W, 300, font={"bold": True, "size": head}, align="center", name=inst)
    d.text("", 0, 400, PORT_W, 300, font={"bold": True, "size": head}, align="center", name=title)

    def label(caption, field, n):
        d.section("GH%d" % n, "groupHeader", 320, group=n)
        d.text(caption, 0, 40, 1100, 240, font=BOLD)
        d.field("{frekans.%s}" % field, 1150, 40, 3000, 240, font=BOLD, align="left")

    n = 1
    label("Kitapçık", "Kitap", n)
    if grouped:
        n += 1
        label("Grup", "Grup", n)
    n += 1
    d.section("GH%d" % n, "groupHeader", 320 + ROW + 40, group=n)
    d.text("Bölüm", 0, 40, 1100, 240, font=BOLD)
    d.field("{frekans.SozelSayisal}", 1150, 40, 3000, 240, font=BOLD, align="left")
    top = 320
    if grid:
        d.hline(0, top, total)
    for i, (cap, _, _, _) in enumerate(cols):
        d.text(cap, lefts[i] + 20, top + 20, widths[i] - 40, ROW - 40, font=BOLD, align="center")
    d.hline(0, top + ROW, total)
    if grid:
        d.vline(0, top, ROW)
        for i in range(2, len(cols), 2):
            d.vline(lefts[i], top, ROW)
        for i in range(3, len(cols), 2):
            d.vline(lefts[i], top + ROW // 2, ROW // 2)
        d.vline(total, top, ROW)

    opts = {"newPageAfterIf": "{Frekans.SoruNo} = 30"} if grid else {}
    d.section("Section3", "details", ROW, **opts)
    for i, (_, field, fdec, letter) in enumerate(cols):
        font = {"bold": True} if (oss and i < 2) else None
        align = "center" if (i == 1 and name != "Frekans1") else None
        # Frekans1's key letter stands at its column's left: a blank's room more keeps it off
        # the question number before it ("1 A", not "1A").
        pad = 100 if (i == 1 and name == "Frekans1") else 20
        o = d.field("{frekans.%s}" % field, lefts[i] + pad, 20, widths[i] - pad - 20, ROW - 40,
                    dec=fdec, font=font, align=align)
        if letter:
            cond = 'if {frekans.Dogru} = "%s" then' % letter
            if name == "Frekans":
                o["backColorIf"] = [cond, "Silver", "else", "White"]
            else:
                o["backColorIf"] = [cond, "Black", "else", "White"]
                o["colorIf"] = [cond, "White", "else", "Black"]
    d.hline(0, ROW - 5, total)
    if grid:
        d.vline(0, 0, ROW)
        for i in range(2, len(cols)):
            d.vline(lefts[i], 0, ROW)
        d.vline(total, 0, ROW)

    # Footers innermost first.
    for g in range(n, 0, -1):
        if name == "FrekansF1" and g < n:
            d.section("GF%d" % g, "groupFooter", 200, group=g)
        else:
            d.section("GF%d" % g, "groupFooter", 0, group=g, suppress=True)
    if name == "FrekansF":
        d.section("Section4", "pageFooter", 0, suppress=True)
    else:
        d.section("Section4", "pageFooter", 300)
    d.section("Section5", "reportFooter", 0, suppress=True)
    d.write()


def uret():
    for r in REPORTS:
        frekans(*r)
