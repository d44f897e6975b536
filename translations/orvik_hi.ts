<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
  <context>
    <name>Orvik</name>
    <message>
      <source>    Planet          Sign             House         Quality</source>
      <translation>    ग्रह          राशि             भाव         गुण</translation>
    </message>
    <message>
      <source> 's Chart</source>
      <translation> की कुंडली</translation>
    </message>
    <message>
      <source> AM</source>
      <translation> पूर्वाह्न</translation>
    </message>
    <message>
      <source> Adjusted</source>
      <translation> समायोजित</translation>
    </message>
    <message>
      <source> Birth Chart</source>
      <translation> जन्म कुंडली</translation>
    </message>
    <message>
      <source> Enter Name Or Question !</source>
      <translation> नाम या प्रश्न लिखें !</translation>
    </message>
    <message>
      <source> House </source>
      <translation> भाव </translation>
    </message>
    <message>
      <source> No chart is shown until Accept succeeds; the details you entered are kept.</source>
      <translation> स्वीकार सफल होने तक कोई कुंडली नहीं दिखाई जाती; आपके भरे गए विवरण सुरक्षित रहते हैं।</translation>
    </message>
    <message>
      <source> PM</source>
      <translation> अपराह्न</translation>
    </message>
    <message>
      <source> Planet</source>
      <translation> ग्रह</translation>
    </message>
    <message>
      <source> Planet                  | Star Location  | Planet in | Star Rasi 1 | Star Rasi 2  | Planet Rasi 1 | Planet Rasi 2 | Drishti 1 |   Drishti 2 </source>
      <translation> ग्रह                  | नक्षत्र स्थान  | ग्रह स्थान | नक्षत्र राशि 1 | नक्षत्र राशि 2  | ग्रह राशि 1 | ग्रह राशि 2 | दृष्टि 1 |   दृष्टि 2 </translation>
    </message>
    <message>
      <source> Rasi</source>
      <translation> राशि</translation>
    </message>
    <message>
      <source> Rasi  </source>
      <translation> राशि  </translation>
    </message>
    <message>
      <source> Rasi Chart</source>
      <translation> राशि कुंडली</translation>
    </message>
    <message>
      <source> Venus , Jupiter , Saturn &amp; Ascendent </source>
      <translation> शुक्र , गुरु , शनि &amp; लग्न </translation>
    </message>
    <message>
      <source> with Day Light</source>
      <translation> डे लाइट सहित</translation>
    </message>
    <message>
      <source> without Day Light</source>
      <translation> डे लाइट रहित</translation>
    </message>
    <message>
      <source>%1  %2/%3/%4  %5:%6 %7  at %8</source>
      <translation>%1  %2/%3/%4  %5:%6 %7  स्थान %8</translation>
    </message>
    <message>
      <source>%1 %2 at %3</source>
      <translation>%1 %2, %3</translation>
    </message>
    <message>
      <source>%1 candidates among %2 spans; double-click a span to take its time.</source>
      <translation>%2 खंडों में %1 उम्मीदवार; समय लेने के लिए खंड पर डबल-क्लिक करें।</translation>
    </message>
    <message>
      <source>%1: %2 as stored (%3)</source>
      <translation>%1: %2, जैसा सहेजा गया है (%3)</translation>
    </message>
    <message>
      <source>%1: %2 as stored, but the zone database gives %3</source>
      <translation>%1: %2, जैसा सहेजा गया है, पर समय क्षेत्र डेटाबेस %3 देता है</translation>
    </message>
    <message>
      <source>%1: %2 as stored, the same moment as the zone database's %3</source>
      <translation>%1: %2, जैसा सहेजा गया है; यह समय क्षेत्र डेटाबेस के %3 वाला ही क्षण है</translation>
    </message>
    <message>
      <source>%1: %2, set by hand (%3)</source>
      <translation>%1: %2, हाथ से भरा गया (%3)</translation>
    </message>
    <message>
      <source>%1: %2, set by hand; the zone database gives %3</source>
      <translation>%1: %2, हाथ से भरा गया; समय क्षेत्र डेटाबेस %3 देता है</translation>
    </message>
    <message>
      <source>&amp;Accept</source>
      <translation>स्वीकार (&amp;A)</translation>
    </message>
    <message>
      <source>&amp;Add</source>
      <translation>जोड़ें (&amp;A)</translation>
    </message>
    <message>
      <source>&amp;Ascendent</source>
      <translation>लग्न (&amp;A)</translation>
    </message>
    <message>
      <source>&amp;Back</source>
      <translation>वापस (&amp;B)</translation>
    </message>
    <message>
      <source>&amp;Cancel</source>
      <translation>रद्द करें (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Change</source>
      <translation>बदलें (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Chart</source>
      <translation>कुंडली (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>बंद करें (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Compare</source>
      <translation>तुलना (&amp;C)</translation>
    </message>
    <message>
      <source>&amp;Dasamsa</source>
      <translation>दशमांश (&amp;D)</translation>
    </message>
    <message>
      <source>&amp;Dasha</source>
      <translation>दशा (&amp;D)</translation>
    </message>
    <message>
      <source>&amp;Edit</source>
      <translation>संपादन (&amp;E)</translation>
    </message>
    <message>
      <source>&amp;English</source>
      <translation>अंग्रेज़ी (&amp;E)</translation>
    </message>
    <message>
      <source>&amp;Forward</source>
      <translation>आगे (&amp;F)</translation>
    </message>
    <message>
      <source>&amp;Hindi</source>
      <translation>हिंदी (&amp;H)</translation>
    </message>
    <message>
      <source>&amp;Home</source>
      <translation>मुखपृष्ठ (&amp;H)</translation>
    </message>
    <message>
      <source>&amp;Jupiter</source>
      <translation>गुरु (&amp;J)</translation>
    </message>
    <message>
      <source>&amp;Language</source>
      <translation>भाषा (&amp;L)</translation>
    </message>
    <message>
      <source>&amp;Mach Points</source>
      <translation>मिलान अंक (&amp;M)</translation>
    </message>
    <message>
      <source>&amp;Modify Chart</source>
      <translation>कुंडली बदलें (&amp;M)</translation>
    </message>
    <message>
      <source>&amp;Navamsa</source>
      <translation>नवांश (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;North</source>
      <translation>उत्तर (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;North </source>
      <translation>उत्तर (&amp;N) </translation>
    </message>
    <message>
      <source>&amp;Notes</source>
      <translation>टिप्पणियाँ (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;Now</source>
      <translation>अभी (&amp;N)</translation>
    </message>
    <message>
      <source>&amp;OK</source>
      <translation>ठीक है (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Ok</source>
      <translation>ठीक है (&amp;O)</translation>
    </message>
    <message>
      <source>&amp;Predict</source>
      <translation>फलादेश (&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Print</source>
      <translation>प्रिंट (&amp;P)</translation>
    </message>
    <message>
      <source>&amp;Rasi</source>
      <translation>राशि (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Rectify</source>
      <translation>शोधन करें (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Refresh</source>
      <translation>ताज़ा करें (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Ruling</source>
      <translation>शासक ग्रह (&amp;R)</translation>
    </message>
    <message>
      <source>&amp;Saptamsa</source>
      <translation>सप्तमांश (&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Saturn</source>
      <translation>शनि (&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
      <source>&amp;South</source>
      <translation>दक्षिण (&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Style</source>
      <translation>शैली (&amp;S)</translation>
    </message>
    <message>
      <source>&amp;Today</source>
      <translation>आज (&amp;T)</translation>
    </message>
    <message>
      <source>&amp;Venus</source>
      <translation>शुक्र (&amp;V)</translation>
    </message>
    <message>
      <source>&amp;Western</source>
      <translation>पाश्चात्य (&amp;W)</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
      <source>'s  Chart</source>
      <translation>-कुंडली</translation>
    </message>
    <message>
      <source>(Maximum Points = 56)</source>
      <translation>(अधिकतम अंक = 56)</translation>
    </message>
    <message>
      <source>, as stored</source>
      <translation>, जैसा सहेजा गया है</translation>
    </message>
    <message>
      <source>1.Strongest Significator indicated by all Capital letters and Red color. 2.Second level  by First letter capital with big size  and Blue color.  3. Third level indicated by First letter Capital with small  size and Green color  4. Fourth level by all letter in small case with black color.</source>
      <translation>1. सबसे प्रबल कारक: सभी अक्षर बड़े (Capital) और लाल रंग में। 2. दूसरा स्तर: पहला अक्षर बड़ा, बड़े आकार में और नीले रंग में।  3. तीसरा स्तर: पहला अक्षर बड़ा, छोटे आकार में और हरे रंग में।  4. चौथा स्तर: सभी अक्षर छोटे (small case) और काले रंग में।</translation>
    </message>
    <message>
      <source>; no ephemeris file covers this date: Moshier's model was used</source>
      <translation>; इस दिनांक के लिए कोई पंचांग (ephemeris) फ़ाइल नहीं है: Moshier मॉडल का उपयोग किया गया</translation>
    </message>
    <message>
      <source>; the time zone boxes are left as they are</source>
      <translation>; समय क्षेत्र के बॉक्स जैसे थे वैसे ही छोड़े गए हैं</translation>
    </message>
    <message>
      <source>A place named "%1" is already stored (%2). Each place needs a name of its own; letter case does not count.</source>
      <translation>"%1" नाम का स्थान पहले से सहेजा हुआ है (%2)। हर स्थान का अपना अलग नाम होना चाहिए; बड़े-छोटे अक्षरों का अंतर नहीं गिना जाता।</translation>
    </message>
    <message>
      <source>A&amp;bout</source>
      <translation>परिचय (&amp;B)</translation>
    </message>
    <message>
      <source>AM</source>
      <translation>पूर्वाह्न</translation>
    </message>
    <message>
      <source>About </source>
      <translation>परिचय — </translation>
    </message>
    <message>
      <source>Accept a birth chart in the main window first.</source>
      <translation>पहले मुख्य विंडो में जन्म कुंडली स्वीकार करें।</translation>
    </message>
    <message>
      <source>Akshavedamsa</source>
      <translation>अक्षवेदांश</translation>
    </message>
    <message>
      <source>As&amp;cendent</source>
      <translation>लग्न (&amp;C)</translation>
    </message>
    <message>
      <source>Asc</source>
      <translation>लग्न</translation>
    </message>
    <message>
      <source>Asc sign</source>
      <translation>लग्न राशि</translation>
    </message>
    <message>
      <source>Asc star</source>
      <translation>लग्न नक्षत्र</translation>
    </message>
    <message>
      <source>Asc sub</source>
      <translation>लग्न उप</translation>
    </message>
    <message>
      <source>Asc sub-sub</source>
      <translation>लग्न उप-उप</translation>
    </message>
    <message>
      <source>Ashta&amp;kavarga</source>
      <translation>अष्टकवर्ग (&amp;K)</translation>
    </message>
    <message>
      <source>Ashtakavarga </source>
      <translation>अष्टकवर्ग </translation>
    </message>
    <message>
      <source>Ashtakavarga Points :</source>
      <translation>अष्टकवर्ग अंक :</translation>
    </message>
    <message>
      <source>Asp&amp;ects</source>
      <translation>दृष्टियाँ (&amp;E)</translation>
    </message>
    <message>
      <source>Aspects and directions</source>
      <translation>दृष्टियाँ और गोचर (directions)</translation>
    </message>
    <message>
      <source>Ayanansha :</source>
      <translation>अयनांश :</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>वापस</translation>
    </message>
    <message>
      <source>Bhakoot</source>
      <translation>भकूट</translation>
    </message>
    <message>
      <source>Birth Chart</source>
      <translation>जन्म कुंडली</translation>
    </message>
    <message>
      <source>Birth chart</source>
      <translation>जन्म कुंडली</translation>
    </message>
    <message>
      <source>Birth chart :</source>
      <translation>जन्म कुंडली :</translation>
    </message>
    <message>
      <source>Birth-time rectification</source>
      <translation>जन्म समय शोधन</translation>
    </message>
    <message>
      <source>Boy</source>
      <translation>वर</translation>
    </message>
    <message>
      <source>Boy: </source>
      <translation>वर: </translation>
    </message>
    <message>
      <source>Change-Pwd</source>
      <translation>Change-Pwd (नया पासवर्ड)</translation>
    </message>
    <message>
      <source>Characteristics and Knowhow</source>
      <translation>स्वभाव और जानकारी</translation>
    </message>
    <message>
      <source>Charec&amp;teristics</source>
      <translation>स्वभाव (&amp;T)</translation>
    </message>
    <message>
      <source>Chart</source>
      <translation>कुंडली</translation>
    </message>
    <message>
      <source>Chart , Houses &amp; Planets</source>
      <translation>कुंडली , भाव &amp; ग्रह</translation>
    </message>
    <message>
      <source>Chart types and methods</source>
      <translation>कुंडली के प्रकार और पद्धतियाँ</translation>
    </message>
    <message>
      <source>Chaturthamsa</source>
      <translation>चतुर्थांश</translation>
    </message>
    <message>
      <source>Chaturvimsamsa</source>
      <translation>चतुर्विंशांश</translation>
    </message>
    <message>
      <source>Choose the GMT offset: the sign, the hour (0 to 14) and the minutes (none past 14:00).</source>
      <translation>GMT अंतर चुनें: चिह्न, घंटा (0 से 14) और मिनट (14:00 से आगे नहीं)।</translation>
    </message>
    <message>
      <source>Compared with the chart of %1 (%2) at %3</source>
      <translation>%3 में %1 (%2) की कुंडली से तुलना</translation>
    </message>
    <message>
      <source>Confirm Removal</source>
      <translation>हटाने की पुष्टि करें</translation>
    </message>
    <message>
      <source>Confirm-Pwd</source>
      <translation>Confirm-Pwd (पासवर्ड की पुष्टि)</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>देश</translation>
    </message>
    <message>
      <source>D&amp;irections</source>
      <translation>गोचर (&amp;I)</translation>
    </message>
    <message>
      <source>D&amp;wadasamsa</source>
      <translation>द्वादशांश (&amp;W)</translation>
    </message>
    <message>
      <source>DST :</source>
      <translation>डे लाइट :</translation>
    </message>
    <message>
      <source>Dasamsa</source>
      <translation>दशांश</translation>
    </message>
    <message>
      <source>Dasamsa Chart</source>
      <translation>दशमांश कुंडली</translation>
    </message>
    <message>
      <source>Dasha / Period  of </source>
      <translation>दशा / अवधि  : </translation>
    </message>
    <message>
      <source>Dasham</source>
      <translation>दशमांश</translation>
    </message>
    <message>
      <source>Database: </source>
      <translation>डेटाबेस: </translation>
    </message>
    <message>
      <source>Date </source>
      <translation>दिनांक </translation>
    </message>
    <message>
      <source>Date &amp;&amp; Time</source>
      <translation>दिनांक &amp;&amp; समय</translation>
    </message>
    <message>
      <source>Date :</source>
      <translation>दिनांक :</translation>
    </message>
    <message>
      <source>Date and time :</source>
      <translation>दिनांक व समय :</translation>
    </message>
    <message>
      <source>Date: %1/%2/%3 does not exist: %4 %3 has %5 days.</source>
      <translation>दिनांक: %1/%2/%3 मौजूद नहीं है: %4 %3 में %5 दिन होते हैं।</translation>
    </message>
    <message>
      <source>Date: %1/%2/%3 is before 15 October 1582. Orvik reads dates on the Gregorian calendar, which began that day; give a date from 15/10/1582 on.</source>
      <translation>दिनांक: %1/%2/%3, 15 अक्टूबर 1582 से पहले का है। Orvik दिनांकों को ग्रेगोरियन कैलेंडर के अनुसार पढ़ता है, जो उसी दिन से आरंभ हुआ था; 15/10/1582 या उसके बाद का दिनांक दें।</translation>
    </message>
    <message>
      <source>Date: the day, month and year must be whole numbers.</source>
      <translation>दिनांक: दिन, माह और वर्ष पूर्ण संख्याएँ होनी चाहिए।</translation>
    </message>
    <message>
      <source>Date: the month must be a whole number from 1 to 12.</source>
      <translation>दिनांक: माह 1 से 12 तक की पूर्ण संख्या होना चाहिए।</translation>
    </message>
    <message>
      <source>Date: the year must be a whole number from 1 to 9999.</source>
      <translation>दिनांक: वर्ष 1 से 9999 तक की पूर्ण संख्या होना चाहिए।</translation>
    </message>
    <message>
      <source>Day</source>
      <translation>दिन</translation>
    </message>
    <message>
      <source>Day Light</source>
      <translation>डे लाइट</translation>
    </message>
    <message>
      <source>Day lord</source>
      <translation>वारस्वामी</translation>
    </message>
    <message>
      <source>Deg</source>
      <translation>अंश</translation>
    </message>
    <message>
      <source>Division :</source>
      <translation>विभाग :</translation>
    </message>
    <message>
      <source>Divisional charts, Ashtakavarga and Match</source>
      <translation>वर्ग कुंडलियाँ, अष्टकवर्ग और मिलान</translation>
    </message>
    <message>
      <source>Dre&amp;kkana</source>
      <translation>द्रेष्काण (&amp;K)</translation>
    </message>
    <message>
      <source>Drekkana</source>
      <translation>द्रेष्काण</translation>
    </message>
    <message>
      <source>Drekkana Chart</source>
      <translation>द्रेष्काण कुंडली</translation>
    </message>
    <message>
      <source>Dwadasamsa</source>
      <translation>द्वादशांश</translation>
    </message>
    <message>
      <source>Dwadasamsa Chart</source>
      <translation>द्वादशांश कुंडली</translation>
    </message>
    <message>
      <source>Dwadasha</source>
      <translation>द्वादशांश</translation>
    </message>
    <message>
      <source>E&amp;phimeris</source>
      <translation>पंचांग (&amp;P)</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
      <source>Eminent</source>
      <translation>प्रसिद्ध व्यक्ति</translation>
    </message>
    <message>
      <source>Engine: &amp;Built-in</source>
      <translation>इंजन: अंतर्निर्मित (&amp;B)</translation>
    </message>
    <message>
      <source>Engine: &amp;Precise (Swiss Ephemeris)</source>
      <translation>इंजन: सटीक (Swiss Ephemeris) (&amp;P)</translation>
    </message>
    <message>
      <source>Engine: built-in</source>
      <translation>इंजन: अंतर्निर्मित</translation>
    </message>
    <message>
      <source>Engine: precise (Swiss Ephemeris), Rahu at the mean node</source>
      <translation>इंजन: सटीक (Swiss Ephemeris), राहु मध्यम पात (mean node) पर</translation>
    </message>
    <message>
      <source>Engine: precise (Swiss Ephemeris), Rahu at the true node</source>
      <translation>इंजन: सटीक (Swiss Ephemeris), राहु स्पष्ट पात (true node) पर</translation>
    </message>
    <message>
      <source>Enter First Name</source>
      <translation>पहला नाम लिखें</translation>
    </message>
    <message>
      <source>Enter KP No. within 249 </source>
      <translation>249 के भीतर KP संख्या लिखें </translation>
    </message>
    <message>
      <source>Entering a chart</source>
      <translation>कुंडली का विवरण भरना</translation>
    </message>
    <message>
      <source>Ephemeris, notes, places, login and printing</source>
      <translation>पंचांग, टिप्पणियाँ, स्थान, लॉगिन और प्रिंट</translation>
    </message>
    <message>
      <source>Exalt</source>
      <translation>उच्च</translation>
    </message>
    <message>
      <source>Fgrid</source>
      <translation>Fgrid</translation>
    </message>
    <message>
      <source>Fill in the date and time of this moment</source>
      <translation>इस क्षण का दिनांक और समय भरें</translation>
    </message>
    <message>
      <source>Find by Country</source>
      <translation>देश से खोजें</translation>
    </message>
    <message>
      <source>Find by Place Name</source>
      <translation>स्थान के नाम से खोजें</translation>
    </message>
    <message>
      <source>First</source>
      <translation>पहला नाम</translation>
    </message>
    <message>
      <source>First name and Last name</source>
      <translation>पहला नाम और उपनाम</translation>
    </message>
    <message>
      <source>Fixedsys</source>
      <translation>Fixedsys</translation>
    </message>
    <message>
      <source>From</source>
      <translation>से</translation>
    </message>
    <message>
      <source>GMT Offset</source>
      <translation>GMT अंतर</translation>
    </message>
    <message>
      <source>Gana</source>
      <translation>गण</translation>
    </message>
    <message>
      <source>Girl</source>
      <translation>कन्या</translation>
    </message>
    <message>
      <source>Girl: </source>
      <translation>कन्या: </translation>
    </message>
    <message>
      <source>Graha Maitri</source>
      <translation>ग्रह मैत्री</translation>
    </message>
    <message>
      <source>HH:mm</source>
      <translation>HH:mm</translation>
    </message>
    <message>
      <source>HH:mm:ss</source>
      <translation>HH:mm:ss</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>सहायता</translation>
    </message>
    <message>
      <source>Hora</source>
      <translation>होरा</translation>
    </message>
    <message>
      <source>Horary</source>
      <translation>प्रश्न</translation>
    </message>
    <message>
      <source>Horary Chart</source>
      <translation>प्रश्न कुंडली</translation>
    </message>
    <message>
      <source>Hour</source>
      <translation>घंटा</translation>
    </message>
    <message>
      <source>Hour: choose AM or PM.</source>
      <translation>घंटा: पूर्वाह्न (AM) या अपराह्न (PM) चुनें।</translation>
    </message>
    <message>
      <source>Hour: the hour must be a whole number from 1 to 12, with AM or PM.</source>
      <translation>घंटा: घंटा 1 से 12 तक की पूर्ण संख्या होना चाहिए, साथ में पूर्वाह्न (AM) या अपराह्न (PM)।</translation>
    </message>
    <message>
      <source>House</source>
      <translation>भाव</translation>
    </message>
    <message>
      <source>House's Significators( Planets)</source>
      <translation>भाव के कारक( ग्रह)</translation>
    </message>
    <message>
      <source>Hr </source>
      <translation>घं </translation>
    </message>
    <message>
      <source>Hyderabad</source>
      <translation>Hyderabad</translation>
    </message>
    <message>
      <source>In</source>
      <translation>में</translation>
    </message>
    <message>
      <source>Invalid Password, try again!</source>
      <translation>अमान्य पासवर्ड, फिर से प्रयास करें!</translation>
    </message>
    <message>
      <source>Invalid User</source>
      <translation>अमान्य उपयोगकर्ता</translation>
    </message>
    <message>
      <source>Judgement : </source>
      <translation>निर्णय : </translation>
    </message>
    <message>
      <source>KP</source>
      <translation>KP</translation>
    </message>
    <message>
      <source>KP </source>
      <translation>KP </translation>
    </message>
    <message>
      <source>KP Horary </source>
      <translation>KP प्रश्न </translation>
    </message>
    <message>
      <source>KP Horary Chart</source>
      <translation>KP प्रश्न कुंडली</translation>
    </message>
    <message>
      <source>KP No.</source>
      <translation>KP संख्या</translation>
    </message>
    <message>
      <source>KP Number  :</source>
      <translation>KP संख्या  :</translation>
    </message>
    <message>
      <source>KP horary %1</source>
      <translation>KP प्रश्न %1</translation>
    </message>
    <message>
      <source>KP terms used in Orvik</source>
      <translation>Orvik में प्रयुक्त KP शब्दावली</translation>
    </message>
    <message>
      <source>Keywords</source>
      <translation>मुख्य शब्द</translation>
    </message>
    <message>
      <source>Khavedamsa</source>
      <translation>खवेदांश</translation>
    </message>
    <message>
      <source>Kno&amp;whow</source>
      <translation>जानकारी (&amp;W)</translation>
    </message>
    <message>
      <source>Koota</source>
      <translation>कूट</translation>
    </message>
    <message>
      <source>Last</source>
      <translation>उपनाम</translation>
    </message>
    <message>
      <source>Latitude</source>
      <translation>अक्षांश</translation>
    </message>
    <message>
      <source>Latitude degrees must be a whole number from 0 to 89.</source>
      <translation>अक्षांश के अंश 0 से 89 तक की पूर्ण संख्या होने चाहिए।</translation>
    </message>
    <message>
      <source>Latitude minutes must be a whole number from 0 to 59.</source>
      <translation>अक्षांश के मिनट 0 से 59 तक की पूर्ण संख्या होने चाहिए।</translation>
    </message>
    <message>
      <source>Length</source>
      <translation>अवधि</translation>
    </message>
    <message>
      <source>Login</source>
      <translation>लॉगिन</translation>
    </message>
    <message>
      <source>Longititude</source>
      <translation>देशांतर</translation>
    </message>
    <message>
      <source>Longitude degrees must be a whole number from 0 to 179.</source>
      <translation>देशांतर के अंश 0 से 179 तक की पूर्ण संख्या होने चाहिए।</translation>
    </message>
    <message>
      <source>Longitude minutes must be a whole number from 0 to 59.</source>
      <translation>देशांतर के मिनट 0 से 59 तक की पूर्ण संख्या होने चाहिए।</translation>
    </message>
    <message>
      <source>Marriage Match Points Based on Stars of Girl and Boy</source>
      <translation>कन्या और वर के नक्षत्रों पर आधारित विवाह मिलान अंक</translation>
    </message>
    <message>
      <source>Marriage Match Points based on 36 points</source>
      <translation>36 अंकों पर आधारित विवाह मिलान अंक</translation>
    </message>
    <message>
      <source>Master</source>
      <translation>मास्टर</translation>
    </message>
    <message>
      <source>Matc&amp;h</source>
      <translation>मिलान (&amp;H)</translation>
    </message>
    <message>
      <source>Match</source>
      <translation>मिलान</translation>
    </message>
    <message>
      <source>Match points out of 36</source>
      <translation>36 में से मिलान अंक</translation>
    </message>
    <message>
      <source>Method of Prediction</source>
      <translation>फलादेश की पद्धति</translation>
    </message>
    <message>
      <source>Min</source>
      <translation>मिनट</translation>
    </message>
    <message>
      <source>Minutes</source>
      <translation>मिनट</translation>
    </message>
    <message>
      <source>Minutes of the time zone</source>
      <translation>समय क्षेत्र के मिनट</translation>
    </message>
    <message>
      <source>Minutes: the minutes must be a whole number from 0 to 59.</source>
      <translation>मिनट: मिनट 0 से 59 तक की पूर्ण संख्या होने चाहिए।</translation>
    </message>
    <message>
      <source>Moment of judgement</source>
      <translation>निर्णय का क्षण</translation>
    </message>
    <message>
      <source>Month</source>
      <translation>माह</translation>
    </message>
    <message>
      <source>Moon sign</source>
      <translation>चन्द्र राशि</translation>
    </message>
    <message>
      <source>Moon star</source>
      <translation>चन्द्र नक्षत्र</translation>
    </message>
    <message>
      <source>Moon sub</source>
      <translation>चन्द्र उप</translation>
    </message>
    <message>
      <source>Motion</source>
      <translation>गति</translation>
    </message>
    <message>
      <source>N&amp;orth</source>
      <translation>उत्तर (&amp;O)</translation>
    </message>
    <message>
      <source>N&amp;otes</source>
      <translation>टिप्पणियाँ (&amp;O)</translation>
    </message>
    <message>
      <source>NOTE: Click on a topic for information</source>
      <translation>ध्यान दें: जानकारी के लिए किसी विषय पर क्लिक करें</translation>
    </message>
    <message>
      <source>Nadi</source>
      <translation>नाड़ी</translation>
    </message>
    <message>
      <source>Nakshatra</source>
      <translation>नक्षत्र</translation>
    </message>
    <message>
      <source>Nakshatra :</source>
      <translation>नक्षत्र :</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>नाम</translation>
    </message>
    <message>
      <source>Name : </source>
      <translation>नाम : </translation>
    </message>
    <message>
      <source>Name of the Country</source>
      <translation>देश का नाम</translation>
    </message>
    <message>
      <source>Name of the Place</source>
      <translation>स्थान का नाम</translation>
    </message>
    <message>
      <source>Name the State</source>
      <translation>राज्य का नाम</translation>
    </message>
    <message>
      <source>Navam</source>
      <translation>नवांश</translation>
    </message>
    <message>
      <source>Navamsa</source>
      <translation>नवांश</translation>
    </message>
    <message>
      <source>Navamsa Chart</source>
      <translation>नवांश कुंडली</translation>
    </message>
    <message>
      <source>Navigation</source>
      <translation>नेविगेशन</translation>
    </message>
    <message>
      <source>Negative sign before house number indicates Weak Signification of the Planet for the house</source>
      <translation>भाव संख्या से पहले ऋण चिह्न (-) बताता है कि ग्रह उस भाव का निर्बल कारक है</translation>
    </message>
    <message>
      <source>New Chart Details Stored</source>
      <translation>नई कुंडली का विवरण सहेजा गया</translation>
    </message>
    <message>
      <source>No database is open: every match scores 0.</source>
      <translation>कोई डेटाबेस खुला नहीं है: हर मिलान के अंक 0 हैं।</translation>
    </message>
    <message>
      <source>No place "%1" in the place master.</source>
      <translation>स्थान सूची में "%1" नाम का स्थान नहीं है।</translation>
    </message>
    <message>
      <source>No user is set up yet. Type a user name, type a new password in Change-Pwd and again in Confirm-Pwd, and press Ok.</source>
      <translation>अभी कोई उपयोगकर्ता नहीं बनाया गया है। उपयोगकर्ता नाम लिखें, Change-Pwd में नया पासवर्ड लिखें और Confirm-Pwd में फिर से लिखें, फिर Ok दबाएँ।</translation>
    </message>
    <message>
      <source>North</source>
      <translation>उत्तर</translation>
    </message>
    <message>
      <source>Not found </source>
      <translation>नहीं मिला </translation>
    </message>
    <message>
      <source>Notes Saved</source>
      <translation>टिप्पणियाँ सहेजी गईं</translation>
    </message>
    <message>
      <source>Notes of %1</source>
      <translation>%1 की टिप्पणियाँ</translation>
    </message>
    <message>
      <source>Notes on Chart</source>
      <translation>कुंडली पर टिप्पणियाँ</translation>
    </message>
    <message>
      <source>Now</source>
      <translation>अभी</translation>
    </message>
    <message>
      <source>Now : %1  %2  at %3</source>
      <translation>अभी : %1  %2  %3 में</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>ठीक है</translation>
    </message>
    <message>
      <source>ORVIK</source>
      <translation>ORVIK</translation>
    </message>
    <message>
      <source>Observations &amp; Notes on the Chart</source>
      <translation>कुंडली पर अवलोकन &amp; टिप्पणियाँ</translation>
    </message>
    <message>
      <source>Orvik</source>
      <translation>Orvik</translation>
    </message>
    <message>
      <source>Orvik Help</source>
      <translation>Orvik सहायता</translation>
    </message>
    <message>
      <source>Orvik computes Charts by Vedic and KP methods with great accuracy. Simple charts and Detailed Stellar Chart available. Significators with 4 Step theory integrated  for quick KP predictions. Native's Charecteristics are provided based on Sun, Moon, Venus, Jupiter and Saturn positions. The Ashtakavarga is  for quick judgements. The Ruling Planets are for divine direction.</source>
      <translation>Orvik वैदिक और KP पद्धतियों से अत्यंत सटीक कुंडलियाँ बनाता है। सामान्य कुंडलियाँ और विस्तृत नक्षत्र कुंडली उपलब्ध हैं। शीघ्र KP फलादेश के लिए 4 चरण सिद्धांत (4 Step theory) सहित कारक दिए गए हैं। जातक का स्वभाव सूर्य, चंद्रमा, शुक्र, गुरु और शनि की स्थितियों के आधार पर बताया जाता है। अष्टकवर्ग शीघ्र निर्णय के लिए है। शासक ग्रह दैवी मार्गदर्शन के लिए हैं।</translation>
    </message>
    <message>
      <source>Orvik-Knowhow</source>
      <translation>Orvik-जानकारी</translation>
    </message>
    <message>
      <source>Orvik-Login</source>
      <translation>Orvik-लॉगिन</translation>
    </message>
    <message>
      <source>Out of</source>
      <translation>में से</translation>
    </message>
    <message>
      <source>PDF files (*.pdf)</source>
      <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
      <source>PM</source>
      <translation>अपराह्न</translation>
    </message>
    <message>
      <source>Password</source>
      <translation>पासवर्ड</translation>
    </message>
    <message>
      <source>Password Changed</source>
      <translation>पासवर्ड बदल दिया गया</translation>
    </message>
    <message>
      <source>Password NOT Changed</source>
      <translation>पासवर्ड नहीं बदला गया</translation>
    </message>
    <message>
      <source>Place</source>
      <translation>स्थान</translation>
    </message>
    <message>
      <source>Place </source>
      <translation>स्थान </translation>
    </message>
    <message>
      <source>Place :</source>
      <translation>स्थान :</translation>
    </message>
    <message>
      <source>Place Master Entry</source>
      <translation>स्थान मास्टर प्रविष्टि</translation>
    </message>
    <message>
      <source>Place: "%1" is not in the list of places. Choose a place from the list, or type its longitude, latitude and time zone.</source>
      <translation>स्थान: "%1" स्थानों की सूची में नहीं है। सूची से कोई स्थान चुनें, या उसका देशांतर, अक्षांश और समय क्षेत्र लिखें।</translation>
    </message>
    <message>
      <source>Place: choose a place from the list, or type the name of the place with its longitude, latitude and time zone.</source>
      <translation>स्थान: सूची से कोई स्थान चुनें, या स्थान का नाम उसके देशांतर, अक्षांश और समय क्षेत्र के साथ लिखें।</translation>
    </message>
    <message>
      <source>Planet</source>
      <translation>ग्रह</translation>
    </message>
    <message>
      <source>Planet's Significators ( Houses)</source>
      <translation>ग्रह के कारक ( भाव)</translation>
    </message>
    <message>
      <source>Please enter details of the boy </source>
      <translation>कृपया वर का विवरण भरें </translation>
    </message>
    <message>
      <source>Please enter details of the girl </source>
      <translation>कृपया कन्या का विवरण भरें </translation>
    </message>
    <message>
      <source>Points</source>
      <translation>अंक</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>प्रिंट</translation>
    </message>
    <message>
      <source>Print to PDF…</source>
      <translation>PDF में प्रिंट करें…</translation>
    </message>
    <message>
      <source>Printed %1</source>
      <translation>प्रिंट किया गया %1</translation>
    </message>
    <message>
      <source>Rahu: &amp;Mean node</source>
      <translation>राहु: मध्यम पात (&amp;M)</translation>
    </message>
    <message>
      <source>Rahu: &amp;True node</source>
      <translation>राहु: स्पष्ट पात (&amp;T)</translation>
    </message>
    <message>
      <source>Ramana</source>
      <translation>रमण</translation>
    </message>
    <message>
      <source>Rasi</source>
      <translation>राशि</translation>
    </message>
    <message>
      <source>Rasi :</source>
      <translation>राशि :</translation>
    </message>
    <message>
      <source>Rasi Chart</source>
      <translation>राशि कुंडली</translation>
    </message>
    <message>
      <source>Recti&amp;fy</source>
      <translation>शोधन (&amp;F)</translation>
    </message>
    <message>
      <source>Rectify</source>
      <translation>शोधन</translation>
    </message>
    <message>
      <source>Red = Planet in Retro Starlord  </source>
      <translation>लाल = वक्री नक्षत्र स्वामी वाला ग्रह  </translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>हटाएँ</translation>
    </message>
    <message>
      <source>Retro</source>
      <translation>वक्री</translation>
    </message>
    <message>
      <source>Ruling Planets</source>
      <translation>शासक ग्रह</translation>
    </message>
    <message>
      <source>Ruling Planets indicates the important Significators at the given moment in one's Life. They are the star lord and the sign lord of the Ascendant, the star lord and the sign lord of the Moon, and the lord of the day. A planet that is ruling at the moment of a question or an event, and that also signifies the houses of the matter, is the one to be chosen; Rahu or Ketu standing in a sign of a ruling planet acts for that planet. A ruling planet in the star of a retrograde planet, or in the sub of one, delays or denies the results.</source>
      <translation>शासक ग्रह जीवन के किसी दिए गए क्षण के महत्वपूर्ण कारकों को दर्शाते हैं। ये हैं लग्न का नक्षत्र स्वामी और राशि स्वामी, चंद्रमा का नक्षत्र स्वामी और राशि स्वामी, तथा वार का स्वामी। जो ग्रह प्रश्न या घटना के क्षण में शासक हो और उस विषय के भावों का कारक भी हो, उसी को चुनना चाहिए; किसी शासक ग्रह की राशि में स्थित राहु या केतु उस ग्रह का प्रतिनिधित्व करता है। किसी वक्री ग्रह के नक्षत्र में, या उसके उप में स्थित शासक ग्रह फल में विलंब करता है या फल नहीं देता।</translation>
    </message>
    <message>
      <source>Ruling Planets of </source>
      <translation>शासक ग्रह : </translation>
    </message>
    <message>
      <source>Ruling planets :</source>
      <translation>शासक ग्रह :</translation>
    </message>
    <message>
      <source>S&amp;hodasamsa</source>
      <translation>षोडशांश (&amp;H)</translation>
    </message>
    <message>
      <source>S&amp;outh</source>
      <translation>दक्षिण (&amp;O)</translation>
    </message>
    <message>
      <source>S&amp;tyle</source>
      <translation>शैली (&amp;T)</translation>
    </message>
    <message>
      <source>ST :</source>
      <translation>नाक्षत्र काल :</translation>
    </message>
    <message>
      <source>Sa&amp;turn</source>
      <translation>शनि (&amp;T)</translation>
    </message>
    <message>
      <source>Saptam</source>
      <translation>सप्तमांश</translation>
    </message>
    <message>
      <source>Saptamsa</source>
      <translation>सप्तांश</translation>
    </message>
    <message>
      <source>Saptavarga Table</source>
      <translation>सप्तवर्ग सारणी</translation>
    </message>
    <message>
      <source>Saptavimsamsa</source>
      <translation>सप्तविंशांश</translation>
    </message>
    <message>
      <source>Sapthamsa Chart</source>
      <translation>सप्तमांश कुंडली</translation>
    </message>
    <message>
      <source>Score</source>
      <translation>अंक</translation>
    </message>
    <message>
      <source>Select Place</source>
      <translation>स्थान चुनें</translation>
    </message>
    <message>
      <source>Select place </source>
      <translation>स्थान चुनें </translation>
    </message>
    <message>
      <source>Shashtiamsa</source>
      <translation>षष्ट्यंश</translation>
    </message>
    <message>
      <source>Shodasa&amp;varga</source>
      <translation>षोडशवर्ग (&amp;V)</translation>
    </message>
    <message>
      <source>Shodasamsa</source>
      <translation>षोडशांश</translation>
    </message>
    <message>
      <source>Shodasamsa Chart</source>
      <translation>षोडशांश कुंडली</translation>
    </message>
    <message>
      <source>Shodasavarga</source>
      <translation>षोडशवर्ग</translation>
    </message>
    <message>
      <source>Shodasha</source>
      <translation>षोडशांश</translation>
    </message>
    <message>
      <source>Show every span</source>
      <translation>सभी खंड दिखाएँ</translation>
    </message>
    <message>
      <source>Si&amp;gnificators</source>
      <translation>कारक (&amp;G)</translation>
    </message>
    <message>
      <source>Sig&amp;nificators</source>
      <translation>कारक (&amp;N)</translation>
    </message>
    <message>
      <source>Sign</source>
      <translation>राशि</translation>
    </message>
    <message>
      <source>Sign and hours of the time zone, for example +5</source>
      <translation>समय क्षेत्र का चिह्न और घंटे, जैसे +5</translation>
    </message>
    <message>
      <source>Significators and ruling planets</source>
      <translation>कारक और शासक ग्रह</translation>
    </message>
    <message>
      <source>Significators of Houses &amp; Planets</source>
      <translation>भावों &amp; ग्रहों के कारक</translation>
    </message>
    <message>
      <source>So&amp;uth</source>
      <translation>दक्षिण (&amp;U)</translation>
    </message>
    <message>
      <source>South</source>
      <translation>दक्षिण</translation>
    </message>
    <message>
      <source>St&amp;yle</source>
      <translation>शैली (&amp;Y)</translation>
    </message>
    <message>
      <source>Star</source>
      <translation>नक्षत्र</translation>
    </message>
    <message>
      <source>Star-Name</source>
      <translation>नक्षत्र-नाम</translation>
    </message>
    <message>
      <source>Starlord</source>
      <translation>नक्षत्र स्वामी</translation>
    </message>
    <message>
      <source>State</source>
      <translation>राज्य</translation>
    </message>
    <message>
      <source>Sub</source>
      <translation>उप</translation>
    </message>
    <message>
      <source>Sub Sub</source>
      <translation>उप उप</translation>
    </message>
    <message>
      <source>Sub lord</source>
      <translation>उप स्वामी</translation>
    </message>
    <message>
      <source>Sun &amp; Moon Signs</source>
      <translation>सूर्य &amp; चंद्र राशियाँ</translation>
    </message>
    <message>
      <source>Sun &amp;&amp; Moon</source>
      <translation>सूर्य &amp;&amp; चंद्रमा</translation>
    </message>
    <message>
      <source>Tara</source>
      <translation>तारा</translation>
    </message>
    <message>
      <source>The Moon of this moment cannot be computed.</source>
      <translation>इस क्षण के चंद्रमा की गणना नहीं की जा सकती।</translation>
    </message>
    <message>
      <source>The PDF file could not be written: </source>
      <translation>PDF फ़ाइल नहीं लिखी जा सकी: </translation>
    </message>
    <message>
      <source>The Vimshottari Dasha is used to time the events. A life is divided into periods (Dasha) ruled in turn by the nine planets, in the order Ketu 7 years, Shukra 20, Ravi 6, Chandra 10, Mangal 7, Rahu 18, Guru 16, Shani 19 and Budha 17 years, 120 years in all. The first Dasha is that of the lord of the star the Moon occupies at birth, and only its unexpired balance runs after birth. Each Dasha is divided into nine Vidashas (Bhukti) in the same order, starting with the Dasha lord itself, and each Vidasha again into nine sub-periods. The list shows each Vidasha with the date on which it ends; choose one to see its sub-periods. The periods shown end at one hundred years from birth and do not indicate longevity.</source>
      <translation>घटनाओं का समय जानने के लिए विंशोत्तरी दशा का उपयोग किया जाता है। जीवन को अवधियों (दशा) में बाँटा जाता है, जिनके स्वामी क्रम से नौ ग्रह होते हैं: केतु 7 वर्ष, शुक्र 20, रवि 6, चंद्र 10, मंगल 7, राहु 18, गुरु 16, शनि 19 और बुध 17 वर्ष, कुल 120 वर्ष। पहली दशा उस नक्षत्र के स्वामी की होती है जिसमें जन्म के समय चंद्रमा स्थित हो, और जन्म के बाद उसका केवल शेष (भोग्य) भाग चलता है। प्रत्येक दशा इसी क्रम में नौ विदशाओं (भुक्ति) में बँटी होती है, जो स्वयं दशा स्वामी से आरंभ होती हैं, और प्रत्येक विदशा फिर नौ उप-अवधियों में। सूची में प्रत्येक विदशा उसके समाप्त होने के दिनांक के साथ दिखाई गई है; उसकी उप-अवधियाँ देखने के लिए उसे चुनें। दिखाई गई अवधियाँ जन्म से सौ वर्ष पर समाप्त होती हैं और आयु का संकेत नहीं देतीं।</translation>
    </message>
    <message>
      <source>The chart could not be read: %1.</source>
      <translation>कुंडली नहीं पढ़ी जा सकी: %1।</translation>
    </message>
    <message>
      <source>The chart window</source>
      <translation>कुंडली विंडो</translation>
    </message>
    <message>
      <source>The entry "%1" is not saved. Save it before logging in again?</source>
      <translation>प्रविष्टि "%1" सहेजी नहीं गई है। दोबारा लॉगिन करने से पहले इसे सहेजें?</translation>
    </message>
    <message>
      <source>The login could not be checked: </source>
      <translation>लॉगिन की जाँच नहीं हो सकी: </translation>
    </message>
    <message>
      <source>The main window</source>
      <translation>मुख्य विंडो</translation>
    </message>
    <message>
      <source>The main window has no command named "%s".</source>
      <translation>मुख्य विंडो में "%s" नाम का कोई आदेश नहीं है।</translation>
    </message>
    <message>
      <source>The name is too long to be stored: a name, last name or question may hold at most 248 bytes of text (248 Latin letters, about 82 Devanagari letters).</source>
      <translation>नाम सहेजने के लिए बहुत लंबा है: नाम, उपनाम या प्रश्न में अधिकतम 248 बाइट पाठ हो सकता है (248 लैटिन अक्षर, लगभग 82 देवनागरी अक्षर)।</translation>
    </message>
    <message>
      <source>The notes could not be read: </source>
      <translation>टिप्पणियाँ नहीं पढ़ी जा सकीं: </translation>
    </message>
    <message>
      <source>The notes could not be saved: </source>
      <translation>टिप्पणियाँ सहेजी नहीं जा सकीं: </translation>
    </message>
    <message>
      <source>The notes have changed. Save them?</source>
      <translation>टिप्पणियाँ बदल गई हैं। उन्हें सहेजें?</translation>
    </message>
    <message>
      <source>The place could not be saved: </source>
      <translation>स्थान सहेजा नहीं जा सका: </translation>
    </message>
    <message>
      <source>The reading file "%1" cannot be read.</source>
      <translation>फलादेश फ़ाइल "%1" पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
      <source>The reading file "%1" is damaged. Reinstall Orvik to restore it.</source>
      <translation>फलादेश फ़ाइल "%1" क्षतिग्रस्त है। इसे ठीक करने के लिए Orvik फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
      <source>The reading file "%1" is damaged: the reading for "%2" cannot be read. Reinstall Orvik to restore it.</source>
      <translation>फलादेश फ़ाइल "%1" क्षतिग्रस्त है: "%2" का फलादेश पढ़ा नहीं जा सकता। इसे ठीक करने के लिए Orvik फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
      <source>The reading file "%1" is missing. Reinstall Orvik to restore it.</source>
      <translation>फलादेश फ़ाइल "%1" नहीं मिली। इसे वापस लाने के लिए Orvik फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
      <source>The request could not be removed: %1.</source>
      <translation>विवरण हटाया नहीं जा सका: %1।</translation>
    </message>
    <message>
      <source>The request could not be stored: %1.</source>
      <translation>विवरण सहेजा नहीं जा सका: %1।</translation>
    </message>
    <message>
      <source>The significators could not be read: %1.</source>
      <translation>कारक नहीं पढ़े जा सके: %1।</translation>
    </message>
    <message>
      <source>The sixteen divisional charts :</source>
      <translation>सोलह वर्ग कुंडलियाँ :</translation>
    </message>
    <message>
      <source>The stored names could not be read: %1.</source>
      <translation>सहेजे गए नाम नहीं पढ़े जा सके: %1।</translation>
    </message>
    <message>
      <source>The two passwords differ. Type the new password in Change-Pwd and the same again in Confirm-Pwd.</source>
      <translation>दोनों पासवर्ड अलग हैं। Change-Pwd में नया पासवर्ड लिखें और वही Confirm-Pwd में फिर से लिखें।</translation>
    </message>
    <message>
      <source>The user could not be stored: </source>
      <translation>उपयोगकर्ता सहेजा नहीं जा सका: </translation>
    </message>
    <message>
      <source>These chart details are not stored yet. Store them with Save before writing notes.</source>
      <translation>इस कुंडली का विवरण अभी सहेजा नहीं गया है। टिप्पणियाँ लिखने से पहले इसे सहेजें बटन से सहेजें।</translation>
    </message>
    <message>
      <source>This span lasts %1 seconds, less than a minute: the main window takes %2, the minute nearest its middle.</source>
      <translation>यह खंड %1 सेकंड का है, एक मिनट से कम: मुख्य विंडो %2 लेती है, इसके मध्य के सबसे निकट का मिनट।</translation>
    </message>
    <message>
      <source>This window is not available in this version of Orvik.</source>
      <translation>यह विंडो Orvik के इस संस्करण में उपलब्ध नहीं है।</translation>
    </message>
    <message>
      <source>Time</source>
      <translation>समय</translation>
    </message>
    <message>
      <source>Time :</source>
      <translation>समय :</translation>
    </message>
    <message>
      <source>Time Zone</source>
      <translation>समय क्षेत्र</translation>
    </message>
    <message>
      <source>Time Zone </source>
      <translation>समय क्षेत्र </translation>
    </message>
    <message>
      <source>Time Zone :</source>
      <translation>समय क्षेत्र :</translation>
    </message>
    <message>
      <source>Time Zone: "%1" is not a time zone. Type the sign and hours (+ or -, 0 to 14) and the minutes (0 to 59), such as +5 and 30.</source>
      <translation>समय क्षेत्र: "%1" कोई समय क्षेत्र नहीं है। चिह्न और घंटे (+ या -, 0 से 14) और मिनट (0 से 59) लिखें, जैसे +5 और 30।</translation>
    </message>
    <message>
      <source>Time Zone: type the time zone of the place, sign and hours and then minutes (such as +5 and 30).</source>
      <translation>समय क्षेत्र: स्थान का समय क्षेत्र लिखें, पहले चिह्न और घंटे और फिर मिनट (जैसे +5 और 30)।</translation>
    </message>
    <message>
      <source>Time zone of the place (IANA id); may be left empty</source>
      <translation>स्थान का समय क्षेत्र (IANA id); खाली छोड़ा जा सकता है</translation>
    </message>
    <message>
      <source>Tithi :</source>
      <translation>तिथि :</translation>
    </message>
    <message>
      <source>To</source>
      <translation>तक</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>कुल</translation>
    </message>
    <message>
      <source>Total Match Points</source>
      <translation>कुल मिलान अंक</translation>
    </message>
    <message>
      <source>Trimsamsa</source>
      <translation>त्रिंशांश</translation>
    </message>
    <message>
      <source>Type E or W (East or West) for the longitude.</source>
      <translation>देशांतर के लिए E या W (पूर्व या पश्चिम) लिखें।</translation>
    </message>
    <message>
      <source>Type N or S (North or South) for the latitude.</source>
      <translation>अक्षांश के लिए N या S (उत्तर या दक्षिण) लिखें।</translation>
    </message>
    <message>
      <source>Type a new password; it must not be empty.</source>
      <translation>नया पासवर्ड लिखें; यह खाली नहीं होना चाहिए।</translation>
    </message>
    <message>
      <source>Type a user name.</source>
      <translation>उपयोगकर्ता नाम लिखें।</translation>
    </message>
    <message>
      <source>Type of Chart</source>
      <translation>कुंडली का प्रकार</translation>
    </message>
    <message>
      <source>Type of Chart :</source>
      <translation>कुंडली का प्रकार :</translation>
    </message>
    <message>
      <source>Type the name of the place.</source>
      <translation>स्थान का नाम लिखें।</translation>
    </message>
    <message>
      <source>User %1 created. Log in with this name and password from now on.</source>
      <translation>उपयोगकर्ता %1 बनाया गया। अब से इसी नाम और पासवर्ड से लॉगिन करें।</translation>
    </message>
    <message>
      <source>User ID</source>
      <translation>उपयोगकर्ता ID</translation>
    </message>
    <message>
      <source>Vargottama</source>
      <translation>वर्गोत्तम</translation>
    </message>
    <message>
      <source>Vargottama: the same sign in the Rasi (D1) and the Navamsa (D9).</source>
      <translation>वर्गोत्तम: राशि (D1) और नवांश (D9) में एक ही राशि।</translation>
    </message>
    <message>
      <source>Varna</source>
      <translation>वर्ण</translation>
    </message>
    <message>
      <source>Vashya</source>
      <translation>वश्य</translation>
    </message>
    <message>
      <source>Ve&amp;nus</source>
      <translation>शुक्र (&amp;N)</translation>
    </message>
    <message>
      <source>Vedic</source>
      <translation>वैदिक</translation>
    </message>
    <message>
      <source>Verdana</source>
      <translation>Verdana</translation>
    </message>
    <message>
      <source>Version </source>
      <translation>संस्करण </translation>
    </message>
    <message>
      <source>Vimsamsa</source>
      <translation>विंशांश</translation>
    </message>
    <message>
      <source>Vimshottari Dasha &amp;  Vidasha </source>
      <translation>विंशोत्तरी दशा &amp;  विदशा </translation>
    </message>
    <message>
      <source>Vimshottari dasha</source>
      <translation>विंशोत्तरी दशा</translation>
    </message>
    <message>
      <source>Violet = Planet in Retro Sublord  </source>
      <translation>बैंगनी = वक्री उप स्वामी वाला ग्रह  </translation>
    </message>
    <message>
      <source>Warning: :- Orvik is to be used by the user at his own risk.  Author is not responsibe for user actions based on the software. </source>
      <translation>चेतावनी: :- Orvik का उपयोग उपयोगकर्ता अपने जोखिम पर करें।  इस सॉफ़्टवेयर के आधार पर उपयोगकर्ता द्वारा किए गए कार्यों के लिए लेखक उत्तरदायी नहीं है। </translation>
    </message>
    <message>
      <source>Welcome to Orvik</source>
      <translation>Orvik में आपका स्वागत है</translation>
    </message>
    <message>
      <source>Western</source>
      <translation>पाश्चात्य</translation>
    </message>
    <message>
      <source>Where the data lives</source>
      <translation>डेटा कहाँ रखा जाता है</translation>
    </message>
    <message>
      <source>Window ±</source>
      <translation>अवधि ±</translation>
    </message>
    <message>
      <source>Year</source>
      <translation>वर्ष</translation>
    </message>
    <message>
      <source>Yoga :</source>
      <translation>योग :</translation>
    </message>
    <message>
      <source>Yoni</source>
      <translation>योनि</translation>
    </message>
    <message>
      <source>Your Details are already Recorded  </source>
      <translation>आपका विवरण पहले से दर्ज है  </translation>
    </message>
    <message>
      <source>d/M/yyyy h:mm AP</source>
      <translation>d/M/yyyy h:mm AP</translation>
    </message>
    <message>
      <source>dd/MM/yyyy HH:mm</source>
      <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
      <source>dd/MM/yyyy HH:mm:ss</source>
      <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
      <source>dd/MM/yyyy h:mm AP</source>
      <translation>dd/MM/yyyy h:mm AP</translation>
    </message>
    <message>
      <source>idna  : </source>
      <translation>दिन  : </translation>
    </message>
    <message>
      <source>minutes around the given time</source>
      <translation>मिनट, दिए गए समय के आस-पास</translation>
    </message>
  </context>
</TS>
